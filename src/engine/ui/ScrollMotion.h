#pragma once
#include "engine/math/Vector2.h"

namespace engine::ui {

// The motion of a scroll view's content, apart from any scene: a position dragged by a finger,
// then coasting with inertia, kept inside [GetMin(), GetMax()] on each axis. Units are the
// content's (canvas units); time in seconds.
//
// While dragged the velocity follows the finger's recent speed (smoothed over about a tenth of a
// second); once let go it decays by `decelerationRate` per second (the fraction left after one
// second) and stops below 1 unit a second. Reaching a bound stops that axis.
class ScrollMotion {
public:
    float decelerationRate = 0.135f;
    bool inertia = true;

    Vector2 GetPosition() const { return position_; }
    Vector2 GetVelocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    // The allowed range; the position is pulled into it at once.
    void SetBounds(Vector2 min, Vector2 max);
    void SetPosition(Vector2 position);
    Vector2 GetMin() const { return min_; }
    Vector2 GetMax() const { return max_; }

    void BeginDrag();
    void Drag(Vector2 delta);  // accumulated until the next Step
    void EndDrag();
    void Stop() { velocity_ = {}; }

    // Advances by `deltaSeconds`.
    void Step(float deltaSeconds);

private:
    Vector2 Clamp(Vector2 p);
    Vector2 position_;
    Vector2 velocity_;
    Vector2 pendingDrag_;
    Vector2 min_{-1e9f, -1e9f};
    Vector2 max_{1e9f, 1e9f};
    bool dragging_ = false;
};

}  // namespace engine::ui
