#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// The tutorial's pause: its button and the device's back key stop the game's time and show the
// panel; Resume starts time again; Skip leaves the tutorial for good (flag cleared, time restored).
class TutPauseUI final : public engine::Component {
public:
    engine::GameObject* goPausePanel = nullptr;  // scene value: the panel shown while paused

    void OnClickPause();
    void OnClickBack();
    void OnClickResume();
    void OnClickSkip();
    void NavigateToMainUI();
    bool IsPaused() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
