// The hit testing of UiSystem: the top-most target under a point by drawn rectangles, and the
// control a press goes to once small controls take their grown touch targets.
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

// An item without a clip can be hit anywhere; the clip's edges count as inside.
bool InClip(const std::optional<PixelRect>& clip, Vector2 p) {
    if (!clip)
        return true;
    return p.x >= clip->x && p.x <= clip->x + clip->width && p.y >= clip->y && p.y <= clip->y + clip->height;
}

// Checked at the time of the test, because a graphic may have been switched off since the layout
// that listed it.
bool Hittable(const Graphic& graphic) {
    return graphic.raycastTarget && graphic.IsAlive() && graphic.IsActiveAndEnabled();
}

struct Bounds {
    Vector2 low, high;
};

// The upright box around all four corners, so a rotated control is measured by a box larger than
// itself.
Bounds ScreenBounds(const RectTransform& rect) {
    const QuadCorners corners = rect.GetScreenCorners();
    Bounds bounds{corners[0], corners[0]};
    for (const Vector2& c : corners) {
        bounds.low = {std::min(bounds.low.x, c.x), std::min(bounds.low.y, c.y)};
        bounds.high = {std::max(bounds.high.x, c.x), std::max(bounds.high.y, c.y)};
    }
    return bounds;
}

// How far `p` lies outside `bounds` (0 inside).
float DistanceOutside(const Bounds& bounds, Vector2 p) {
    // At most one side is positive on each axis. For a box from x 10 to 20 and a point at 26 this
    // is max(-16, 0, 6) = 6; with dy = 8 the distance is 10.
    const float dx = std::max({bounds.low.x - p.x, 0.0f, p.x - bounds.high.x});
    const float dy = std::max({bounds.low.y - p.y, 0.0f, p.y - bounds.high.y});
    return std::sqrt(dx * dx + dy * dy);
}

// Whether `p` lies in `bounds` grown to at least `minimum` on each axis around its centre.
bool InGrown(const Bounds& bounds, float minimum, Vector2 p) {
    const Vector2 centre = (bounds.low + bounds.high) * 0.5f;
    // A 20 by 60 control with a minimum of 44 takes presses over 44 by 60: only the short axis
    // grows.
    const float halfWidth = std::max(bounds.high.x - bounds.low.x, minimum) * 0.5f;
    const float halfHeight = std::max(bounds.high.y - bounds.low.y, minimum) * 0.5f;
    return std::fabs(p.x - centre.x) <= halfWidth && std::fabs(p.y - centre.y) <= halfHeight;
}

}  // namespace

// Returns indices into canvases_ instead of the graphic, so that PressHit can tell what was drawn
// above the hit. They hold only until the next layout.
std::optional<UiSystem::ItemPlace> UiSystem::HitPlace(Vector2 screen) const {
    for (size_t c = canvases_.size(); c-- > 0;) {
        const std::vector<CanvasItem>& items = canvases_[c].items;
        for (size_t i = items.size(); i-- > 0;) {
            const CanvasItem& item = items[i];
            if (!Hittable(*item.graphic) || !InClip(item.clip, screen))
                continue;
            const RectTransform* rt = item.graphic->GetRectTransform();
            if (rt && rt->ContainsScreenPoint(screen))
                return ItemPlace{c, i};
        }
    }
    return std::nullopt;
}

Graphic* UiSystem::HitTest(Vector2 screen) const {
    const std::optional<ItemPlace> place = HitPlace(screen);
    return place ? GraphicAt(*place) : nullptr;
}

// Falls back to the plain top-most target when no grown area takes the point, so the result may be
// a graphic without any press handler, such as a dialog's card.
Graphic* UiSystem::PressHit(Vector2 screen) const {
    const std::optional<ItemPlace> top = HitPlace(screen);
    Graphic* topGraphic = top ? GraphicAt(*top) : nullptr;
    // A control under the point keeps its press, and a minimum of 0 turns the search for grown
    // areas off.
    if (minTouchTarget_ <= 0.0f || (topGraphic && FindHandler(topGraphic, true).handler))
        return topGraphic;
    // Only what is drawn above the top-most target there: what that target covers is out of reach.
    Graphic* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t c = canvases_.size(); c-- > 0;) {
        const std::vector<CanvasItem>& items = canvases_[c].items;
        // With the top-most target at item 4 of canvas 1, canvas 2 is searched whole and canvas 1
        // down to item 5. With no target under the point, each canvas is searched down to item 0.
        const size_t end = top && top->canvas == c ? top->item + 1 : 0;
        for (size_t i = items.size(); i-- > end;) {
            const CanvasItem& item = items[i];
            const RectTransform* rt = item.graphic->GetRectTransform();
            if (!rt || !Hittable(*item.graphic) || !InClip(item.clip, screen))
                continue;
            const Bounds bounds = ScreenBounds(*rt);
            // The area test comes first, as it is cheaper than walking up the ancestors for a
            // handler.
            if (!InGrown(bounds, minTouchTarget_, screen) || !FindHandler(item.graphic, true).handler)
                continue;
            // Ties go to the one drawn on top, met first.
            const float distance = DistanceOutside(bounds, screen);
            if (distance < nearestDistance) {
                nearest = item.graphic;
                nearestDistance = distance;
            }
        }
        // Canvases below the one holding the target are covered by it, so the search ends here.
        if (top && top->canvas == c)
            break;
    }
    return nearest ? nearest : topGraphic;
}

// Divides by the scale of the nearest canvas at or above the element: 44 screen pixels at scale 2
// are 22 canvas units. A canvas whose scale is not positive gives 0, and an element outside any
// canvas gets the value in screen pixels.
float UiSystem::GetMinTouchTargetIn(const Component& element) const {
    for (const Transform* node = &element.GetTransform(); node; node = node->GetParent())
        if (const auto* canvas = node->GetGameObject().GetComponent<Canvas>())
            return canvas->GetScaleFactor() > 0.0f ? minTouchTarget_ / canvas->GetScaleFactor() : 0.0f;
    return minTouchTarget_;
}

// The 0 given without an interface makes TouchRow keep its step unchanged.
float UiSystem::FindMinTouchTargetIn(const Component& element) {
    const UiSystem* ui = Engine::Current().FindService<UiSystem>();
    return ui ? ui->GetMinTouchTargetIn(element) : 0.0f;
}

// FindHandler does not check whether a component is enabled, so IsLive turns a disabled control
// into null here.
Component* UiSystem::FindPressTarget(Vector2 screen) const {
    const Handler press = FindHandler(PressHit(screen), true);
    return press.IsLive() ? press.component : nullptr;
}

}  // namespace engine::ui
