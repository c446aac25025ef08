#pragma once
#include "engine/routine/RoutineOwner.h"
#include "tutorial/TutorialAction.h"

// The hand hint: a finger that shows a cut three times over, moving from the action's start to its
// end in a second and resting two, then goes. DestroyHandTutorialEvent takes it away at once (the
// tutorial raises it when the step it shows ends).
class HandTutorial final : public engine::RoutineOwner {
public:
    static constexpr int kRepeats = 3;
    static constexpr double kMoveSeconds = 1.0;
    static constexpr double kRestSeconds = 2.0;

    TutorialAction action;

    void Init(const TutorialAction& action);
    void OnStop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Show();
};
