/*
 * Init shows the gauge and starts Drain, which lowers both halves together step by step and
 * finally destroys the whole object.
 */
#include "play/hud/ItemPerfectUI.h"

#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "play/hud/HudRules.h"

void ItemPerfectUI::Init(float time) {
    GetGameObject().SetActive(true);
    StartCoroutine(Drain(hud::GetPerfectGaugeSteps(time)));
}

engine::Routine ItemPerfectUI::Drain(int32_t steps) {
    for (int32_t k = steps; k >= 1; --k) {
        // Four steps show 1, 0.75, 0.5 and 0.25, never 0. With no steps the loop is skipped, so
        // nothing divides by zero.
        SetFill(static_cast<float>(k) / static_cast<float>(steps));
        co_await engine::WaitForSeconds(kStepSeconds);
    }
    co_await engine::WaitForSeconds(kLingerSeconds);
    engine::Destroy(&GetGameObject());
}

void ItemPerfectUI::SetFill(float amount) {
    for (engine::ui::Image* half : {imgL, imgR})
        if (half)
            half->SetFillAmount(amount);
}
