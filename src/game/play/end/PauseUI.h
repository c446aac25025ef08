#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

// The pause panel: the centre banner while shown, replay only where the game can stop (not in a
// match against an opponent), and the two switches (slash sound, high effects), each showing the
// image of the state a press turns it to.
class PauseUI final : public engine::Component {
public:
    engine::GameObject* goFXOn = nullptr;
    engine::GameObject* goFXOff = nullptr;
    engine::GameObject* goEffectOn = nullptr;
    engine::GameObject* goEffectOff = nullptr;
    engine::ui::Button* btnReplay = nullptr;

    void OnSwitchFXSlice();
    void OnSwitchHiFX();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};
