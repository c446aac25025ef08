#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine::ui {

// One finger's report to a UI element. Positions are screen pixels (origin bottom-left, y up).
struct PointerEvent {
    int32_t finger = 0;
    Vector2 position;
    Vector2 pressPosition;      // where the finger went down
    Vector2 delta;              // since the previous report
    bool isOverTarget = false;  // OnPointerUp: the finger was lifted over the pressed element
};

// What a UI component does with fingers. UiInput finds the handlers from the top-most graphic under
// a finger: the nearest component on that object or above it that takes presses gets them, the
// nearest one that takes drags gets drags (they may be the same component).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    // The finger went up; not called after OnPointerCancel.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Another element began dragging this finger (a scroll view took it over): the press ends
    // without a click.
    virtual void OnPointerCancel(const PointerEvent&) {}

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
