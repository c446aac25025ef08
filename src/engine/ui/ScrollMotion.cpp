/*
 * Collects finger movement between steps and turns it into a position and a smoothed velocity,
 * which then drives the coasting after release. Every position change goes through Clamp, which
 * also kills the speed of an axis that hit its bound.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void ScrollMotion::SetBounds(Vector2 min, Vector2 max) {
    min_ = {std::min(min.x, max.x), std::min(min.y, max.y)};
    max_ = {std::max(min.x, max.x), std::max(min.y, max.y)};
    position_ = Clamp(position_);
}

void ScrollMotion::SetPosition(Vector2 position) {
    position_ = Clamp(position);
}

Vector2 ScrollMotion::Clamp(Vector2 p) {
    Vector2 clamped{std::clamp(p.x, min_.x, max_.x), std::clamp(p.y, min_.y, max_.y)};
    if (clamped.x != p.x)
        velocity_.x = 0;
    if (clamped.y != p.y)
        velocity_.y = 0;
    return clamped;
}

void ScrollMotion::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    pendingDrag_ = {};
}

void ScrollMotion::Drag(Vector2 delta) {
    if (dragging_)
        pendingDrag_ += delta;
}

void ScrollMotion::EndDrag() {
    dragging_ = false;
    if (!inertia)
        velocity_ = {};
}

void ScrollMotion::Step(float dt) {
    // Without elapsed time the drag still moves the content, but no speed can be derived from it.
    if (dt <= 0.0f) {
        position_ = Clamp(position_ + pendingDrag_);
        pendingDrag_ = {};
        return;
    }
    if (dragging_) {
        Vector2 before = position_;
        position_ = Clamp(position_ + pendingDrag_);
        pendingDrag_ = {};
        // Measured after clamping, so pushing against a bound counts as no speed.
        Vector2 speed = (position_ - before) / dt;
        velocity_ = Vector2::Lerp(velocity_, speed, std::min(1.0f, dt * 10.0f));
        return;
    }
    if (!inertia || velocity_ == Vector2::Zero())
        return;
    // The power makes decay independent of frame rate: two half-second steps slow it as much as
    // one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_.x) < 1.0f)
        velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1.0f)
        velocity_.y = 0;
    position_ = Clamp(position_ + velocity_ * dt);
}

}  // namespace engine::ui
