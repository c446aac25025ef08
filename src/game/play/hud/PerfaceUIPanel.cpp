/*
 * Makes one gauge from the prefab for each slide activation heard while enabled, and hands it the
 * event's time.
 */
#include "play/hud/PerfaceUIPanel.h"

#include "core/GameEventManager.h"
#include "engine/scene/GameObject.h"
#include "play/hud/ItemPerfectUI.h"

void PerfaceUIPanel::Awake() {
    ClaimInstance(true);
}

void PerfaceUIPanel::OnEnable() {
    GameEventManager::ActiveSlideEvent.AddListener(this, &PerfaceUIPanel::OnActiveSlide);
}

void PerfaceUIPanel::OnDisable() {
    GameEventManager::ActiveSlideEvent.RemoveListener(this, &PerfaceUIPanel::OnActiveSlide);
}

void PerfaceUIPanel::OnActiveSlide(const float& time, const int32_t& /*nodeIndex*/) {
    if (!prefabPerfect.IsValid())
        return;
    // Created as a child of this panel. Init starts the countdown that later destroys the gauge,
    // so the panel keeps no reference to it.
    engine::GameObject* marker =
        prefabPerfect.Instantiate({}, engine::Quaternion::Identity(), &GetTransform());
    if (auto* gauge = marker ? marker->GetComponent<ItemPerfectUI>() : nullptr)
        gauge->Init(time);
}
