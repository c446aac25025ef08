#include "core/screens/SettingUIPanel.h"

#include "core/GameEventManager.h"
#include "core/screens/SetLanguage.h"
#include "core/screens/SoundVolumes.h"
#include "engine/ui/Slider.h"

#include <cmath>

void SettingUIPanel::Awake() {
    if (musicSlider)
        musicSlider->onValueChanged.AddListener(this, &SettingUIPanel::OnMusicChanged);
    if (effectsSlider)
        effectsSlider->onValueChanged.AddListener(this, &SettingUIPanel::OnEffectsChanged);
}

void SettingUIPanel::OnEnable() {
    InitUI();
    if (musicSlider)
        musicSlider->SetValue(static_cast<float>(sound_volumes::GetMusicPercent()), false);
    if (effectsSlider)
        effectsSlider->SetValue(static_cast<float>(sound_volumes::GetEffectsPercent()), false);
}

void SettingUIPanel::Start() {
    GameEventManager::ChangeLanguageEvent.AddListener(this, &SettingUIPanel::InitUI);
}

void SettingUIPanel::OnDestroy() {
    GameEventManager::ChangeLanguageEvent.RemoveListener(this, &SettingUIPanel::InitUI);
}

void SettingUIPanel::InitUI() {
    for (SetLanguage* language : setLanguages) language->ShowMark();
}

void SettingUIPanel::OnMusicChanged(const float& value) {
    sound_volumes::SetMusicPercent(static_cast<int32_t>(std::lround(value)));
}

void SettingUIPanel::OnEffectsChanged(const float& value) {
    sound_volumes::SetEffectsPercent(static_cast<int32_t>(std::lround(value)));
}
