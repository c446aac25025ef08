/*
 * Connects the settings controls to the modules that hold their values. Slider listeners are
 * attached in Awake, and OnEnable reloads the controls from the stored values at each showing. A
 * step or toggle writes the new value, then redraws its text by reading the value back, so the
 * text shows what the module holds. A language change runs InitUI again through GameEventManager.
 */
#include "core/screens/SettingUIPanel.h"

#include "core/GameEventManager.h"
#include "core/screens/ScreenTexts.h"
#include "core/screens/SetLanguage.h"
#include "core/TimingOffsets.h"
#include "core/screens/SoundVolumes.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/hud/HitErrorMeterRules.h"
#include "play/hud/PlayCaptions.h"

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
    ShowOffsets();
}

void SettingUIPanel::Start() {
    GameEventManager::ChangeLanguageEvent.AddListener(this, &SettingUIPanel::InitUI);
}

void SettingUIPanel::OnDestroy() {
    // Pairs with the AddListener in Start: the event is static, so it does not go away with the
    // panel.
    GameEventManager::ChangeLanguageEvent.RemoveListener(this, &SettingUIPanel::InitUI);
}

// Runs at each showing and on a language change, which is why the hit-error label is rebuilt along
// with the marks.
void SettingUIPanel::InitUI() {
    for (SetLanguage* language : setLanguages) language->ShowMark();
    ShowHitErrorMeter();
}

void SettingUIPanel::OnMusicChanged(const float& value) {
    // lround picks the nearest whole percent: 49.6 becomes 50, where a plain cast would give 49.
    sound_volumes::SetMusicPercent(static_cast<int32_t>(std::lround(value)));
}

void SettingUIPanel::OnEffectsChanged(const float& value) {
    sound_volumes::SetEffectsPercent(static_cast<int32_t>(std::lround(value)));
}

void SettingUIPanel::StepAudioOffset(int32_t stepMs) {
    // Offsets are kept per output, so the name is looked up at each press. With 12 stored for that
    // output and a step of -5, 7 is passed to the setter.
    const std::string& output = engine::Audio::GetOutputName();
    timing_offsets::SetAudioOffsetMs(output, timing_offsets::GetAudioOffsetMs(output) + stepMs);
    ShowOffsets();
}

void SettingUIPanel::StepVisualOffset(int32_t stepMs) {
    const std::string& output = engine::Audio::GetOutputName();
    timing_offsets::SetVisualOffsetMs(output, timing_offsets::GetVisualOffsetMs(output) + stepMs);
    ShowOffsets();
}

void SettingUIPanel::ShowOffsets() {
    const std::string& output = engine::Audio::GetOutputName();
    if (txtAudioOffset)
        txtAudioOffset->text = timing_offsets::FormatOffsetMs(timing_offsets::GetAudioOffsetMs(output));
    if (txtVisualOffset)
        txtVisualOffset->text = timing_offsets::FormatOffsetMs(timing_offsets::GetVisualOffsetMs(output));
}

void SettingUIPanel::ToggleHitErrorMeter() {
    hit_error_meter::SetOn(!hit_error_meter::IsOn());
    ShowHitErrorMeter();
}

void SettingUIPanel::ShowHitErrorMeter() {
    if (txtHitErrorMeter)
        txtHitErrorMeter->text = GetScreenText(ScreenText::HitErrorMeter) + ": " +
                                 GetPlayCaption(hit_error_meter::IsOn() ? PlayCaption::On : PlayCaption::Off);
}
