#pragma once
#include "core/GameTypes.h"

#include <cstdint>

// One finger being followed over a sliceable target: the direction of its last counted slice and
// whether this pass over the target has already counted one.
struct FingerCapture {
    int32_t idFinger = 0;                          // the finger's stable number
    TypeDirection lastDirec = TypeDirection::All;  // All while nothing has been counted
    bool isSlash = false;

    FingerCapture(int32_t idFinger_, TypeDirection lastDirec_) : idFinger(idFinger_), lastDirec(lastDirec_) {}
};
