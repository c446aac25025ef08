/*
 * Keeps two pairs of switch images in step with GameSetting and shows the ad banner while the
 * panel is enabled. The panel stores no switch state of its own: each handler flips the value in
 * GameSetting and then calls Refresh, which reads it back.
 */
#include "play/end/PauseUI.h"

#include "core/GameEventManager.h"
#include "core/GameSetting.h"
#include "core/ads/AdsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "play/hud/PlayReads.h"

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
}  // namespace

void PauseUI::OnEnable() {
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowRectBanner();
    // Only the interactable flag changes, so the button is not hidden in modes where replay is
    // barred.
    if (btnReplay)
        btnReplay->interactable = hud::IsTimeStoppingMode(hud::GetPlayMode());
    Refresh();
}

void PauseUI::OnDisable() {
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->HideRectBanner();
}

void PauseUI::Refresh() {
    GameSetting* setting = GameSetting::GetInstance();
    if (!setting)
        return;
    // One object of each pair is active at a time: with the slash sound on, goFXOff shows and
    // goFXOn hides.
    const bool slash = setting->GetActiveSoundSlash();
    SetShown(goFXOff, slash);
    SetShown(goFXOn, !slash);
    const bool high = setting->GetActiveHighEffect();
    SetShown(goEffectOff, high);
    SetShown(goEffectOn, !high);
}

void PauseUI::OnSwitchFXSlice() {
    if (GameSetting* setting = GameSetting::GetInstance())
        setting->SetActiveSoundSlash(!setting->GetActiveSoundSlash());
    Refresh();
}

void PauseUI::OnSwitchHiFX() {
    if (GameSetting* setting = GameSetting::GetInstance()) {
        const bool on = !setting->GetActiveHighEffect();
        setting->SetActiveHighEffect(on);
        // Raised only when the effects go off; turning them on sends no event from here.
        if (!on)
            GameEventManager::OffEffectEvent.Invoke();
    }
    Refresh();
}
