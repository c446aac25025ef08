#pragma once
#include "core/GameTypes.h"

#include <cstdint>
#include <span>

// The tutorial's rules as plain values and functions: the script it teaches, a node's timeline and
// how one step ends.
namespace tutorial {

// A tutorial node's timeline, in seconds of game time (a pause freezes it): it flies untouchable for
// kActiveDelaySeconds, then its timing ring runs kRingSeconds to the perfect moment, and it stays
// kAfterRingSeconds more before it leaves. A bomb left alone for the whole of it (4.8 s) is a success.
inline constexpr double kActiveDelaySeconds = 3.0;
inline constexpr double kRingSeconds = 0.8;
inline constexpr double kAfterRingSeconds = 1.0;
inline constexpr double kLifeSeconds = kActiveDelaySeconds + kRingSeconds + kAfterRingSeconds;
// The guided node: it stops at its third second, flies on through a ring of kGuidedRingSeconds,
// stops again and then waits this long for the cut before it counts as missed.
inline constexpr double kGuidedRingSeconds = 1.0;
inline constexpr double kGuidedCutSeconds = 3.0;
// How long the "Perfect Slide !!!" line waits after the guided cut.
inline constexpr double kGuidedPraiseDelaySeconds = 0.5;
// Travel speed of a tutorial node, scene units per second toward the player.
inline constexpr float kNodeSpeed = 5.0f;

// One step of the script: the node's direction, whether it takes the guided variant, and whether
// the hand hint shows how to cut it.
struct TutorialStep {
    TypeDirection type = TypeDirection::None;
    bool isShowConverse = false;
    bool showHand = false;
};

// One step at a time: the four straight directions, a diagonal (guided: it stops to show the timing
// ring and the perfect moment), a node that any touch cuts, and a bomb to leave alone. The hand
// shows each new direction.
inline constexpr TutorialStep kScript[] = {
    {TypeDirection::Up, false, true},      {TypeDirection::Down, false, true},
    {TypeDirection::Left, false, true},    {TypeDirection::Right, false, true},
    {TypeDirection::UpRight, true, true},  {TypeDirection::All, false, true},
    {TypeDirection::Bomb, false, true},
};
inline std::span<const TutorialStep> GetScript() { return kScript; }

// The hand hint (particle system 0 to 3) that goes with a node's direction: Left or All 1, Right 2,
// Bomb 3, any other 0.
constexpr int32_t GetHandHint(TypeDirection type) {
    switch (type) {
        case TypeDirection::Left:
        case TypeDirection::All:
            return 1;
        case TypeDirection::Right:
            return 2;
        case TypeDirection::Bomb:
            return 3;
        default:
            return 0;
    }
}

enum class StepOutcome { Pending, Success, Failure };

// A node of the step was cut; `nodesInPlay` (the manager's currNumberNode) goes down by one. A cut
// bomb fails the step; the step's last other node cut succeeds.
constexpr StepOutcome OnStepNodeSliced(int32_t& nodesInPlay, bool isBomb) {
    nodesInPlay -= 1;
    if (!isBomb && nodesInPlay == 0)
        return StepOutcome::Success;
    if (isBomb || nodesInPlay <= 0)
        return StepOutcome::Failure;
    return StepOutcome::Pending;
}

// A node of the step ran out of time uncut: a bomb let through succeeds, any other node fails.
constexpr StepOutcome OnStepNodeExpired(int32_t& nodesInPlay, bool isBomb) {
    const int32_t before = nodesInPlay;
    nodesInPlay -= 1;
    if (before != 1)
        return StepOutcome::Pending;
    return isBomb ? StepOutcome::Success : StepOutcome::Failure;
}

}  // namespace tutorial
