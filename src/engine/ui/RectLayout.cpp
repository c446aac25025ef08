/*
 * Pure arithmetic for placing a rectangle in its parent and for scaling a canvas to a screen.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

PlacedRect PlaceRect(const UiRect& parent, const RectLayout& layout) {
    Vector2 parentSize = parent.GetSize();
    Vector2 span{(layout.anchorMax.x - layout.anchorMin.x) * parentSize.x,
                 (layout.anchorMax.y - layout.anchorMin.y) * parentSize.y};
    // With anchors 0 to 1 in a 200 wide parent, a sizeDelta of -20 gives a width of 180.
    Vector2 size = span + layout.sizeDelta;
    Vector2 reference{
        parent.min.x +
            (layout.anchorMin.x + (layout.anchorMax.x - layout.anchorMin.x) * layout.pivot.x) * parentSize.x,
        parent.min.y +
            (layout.anchorMin.y + (layout.anchorMax.y - layout.anchorMin.y) * layout.pivot.y) * parentSize.y};
    Vector2 low{-layout.pivot.x * size.x, -layout.pivot.y * size.y};
    return PlacedRect{reference + layout.anchoredPosition, UiRect{low, low + size}};
}

float CanvasScaleFactor(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1.0f;
    float t = std::clamp(match, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // Averaging logs treats doubling and halving as equal and opposite: width ratio 2 and height
    // ratio 0.5 at match 0.5 give exactly 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine::ui
