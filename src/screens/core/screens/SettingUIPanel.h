#pragma once
#include "core/screens/PanelCore.h"

#include <cstdint>
#include <vector>

class SetLanguage;
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

// The settings popup: the music and effects volumes, the audio and visual timing offsets of the
// output now playing (core/TimingOffsets.h), the switch of the play screen's timing strip, and the
// interface language. The language marks
// follow the current language when the panel shows and on every change of language, from the
// panel's start until it is destroyed.
class SettingUIPanel : public PanelCore {
public:
    std::vector<SetLanguage*> setLanguages;
    engine::ui::Slider* musicSlider = nullptr;    // 0..100, whole numbers
    engine::ui::Slider* effectsSlider = nullptr;  // 0..100, whole numbers

    engine::ui::Text* txtAudioOffset = nullptr;   // "+12 ms"
    engine::ui::Text* txtVisualOffset = nullptr;
    engine::ui::Text* txtHitErrorMeter = nullptr;  // the switch's label: "Hit-error meter: Off"

    void InitUI();
    // The rows' step buttons: move the current output's offset by `stepMs` and show it.
    void StepAudioOffset(int32_t stepMs);
    void StepVisualOffset(int32_t stepMs);
    // The timing strip's switch: turns it on or off for the plays to come.
    void ToggleHitErrorMeter();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMusicChanged(const float& value);
    void OnEffectsChanged(const float& value);
    void ShowOffsets();
    void ShowHitErrorMeter();
};
