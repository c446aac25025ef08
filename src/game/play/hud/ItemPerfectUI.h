#pragma once
#include "engine/routine/RoutineOwner.h"

namespace engine::ui {
class Image;
}

// One Perfect gauge: two halves that drain together over 70 % of a node's timing ring, one step
// each 1/60 s of game time, after which the gauge destroys its object (0.1 s later).
class ItemPerfectUI final : public engine::RoutineOwner {
public:
    engine::ui::Image* imgL = nullptr;
    engine::ui::Image* imgR = nullptr;

    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr double kLingerSeconds = 0.1;

    // `time`: seconds of the node's timing ring.
    void Init(float time);

private:
    engine::Routine Drain(int32_t steps);
    void SetFill(float amount);
};
