#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

// One finger on the screen, as the touch input reports it. Positions are screen pixels, origin at the
// bottom-left, y up (as Camera uses them).
struct Finger {
    // Stable for as long as the finger touches: the smallest number no other finger holds when it
    // went down (so a mouse alone is finger 0). A number is free again once its finger is lifted.
    int32_t Index = 0;
    Vector2 ScreenPosition;       // now
    Vector2 LastScreenPosition;   // at the previous report (equal to now on the frame it went down)
    Vector2 StartScreenPosition;  // where it went down

    // The finger moved between the previous report and this one.
    bool HasMoved() const { return !(ScreenPosition == LastScreenPosition); }
    Vector2 GetScreenDelta() const { return ScreenPosition - LastScreenPosition; }
};

}  // namespace engine
