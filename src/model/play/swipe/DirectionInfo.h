#pragma once
#include "core/GameTypes.h"

// One window of the swipe classifier: movements whose angle lies within `angle` ± `threshHole` / 2
// (degrees, both ends included) count as `typeSwipe`.
struct DirectionInfo {
    float angle = 0.0f;
    TypeDirection typeSwipe = TypeDirection::None;
    float threshHole = 0.0f;

    DirectionInfo() = default;
    DirectionInfo(float angle_, TypeDirection type, float threshHole_)
        : angle(angle_), typeSwipe(type), threshHole(threshHole_) {}
};
