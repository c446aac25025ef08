#pragma once
#include "core/screens/PanelCore.h"

#include <vector>

class SetLanguage;
namespace engine::ui {
class Slider;
}

// The settings popup: the music and effects volumes and the interface language. The language marks
// follow the current language when the panel shows and on every change of language, from the
// panel's start until it is destroyed.
class SettingUIPanel : public PanelCore {
public:
    std::vector<SetLanguage*> setLanguages;
    engine::ui::Slider* musicSlider = nullptr;    // 0..100, whole numbers
    engine::ui::Slider* effectsSlider = nullptr;  // 0..100, whole numbers

    void InitUI();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMusicChanged(const float& value);
    void OnEffectsChanged(const float& value);
};
