/*
 * Maps the laid-out rectangle to the screen and screen points back.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

QuadCorners RectTransform::GetScreenCorners() const {
    return {world_.Apply(rect_.min), world_.Apply({rect_.max.x, rect_.min.y}), world_.Apply(rect_.max),
            world_.Apply({rect_.min.x, rect_.max.y})};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    if (!world_.IsInvertible())
        return false;
    // Testing in local space keeps the answer exact for rotated rectangles too.
    return rect_.Contains(world_.Inverse().Apply(screen));
}

}  // namespace engine::ui
