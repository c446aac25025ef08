#pragma once
#include "engine/routine/RoutineOwner.h"

// A decoration that shows for a moment: it hides itself when the scene starts, and each time it is
// shown again it hides itself after `time` seconds of game time.
class GoTimeLine final : public engine::RoutineOwner {
public:
    float time = 1.0f;  // seconds it stays visible; set in the scene

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine HideAfter(double seconds);
    bool started_ = false;
};
