#pragma once
#include "engine/math/Vector2.h"

namespace engine::ui {

// An axis-aligned rectangle in some local space (canvas units, y up).
struct UiRect {
    Vector2 min;
    Vector2 max;

    constexpr Vector2 GetSize() const { return max - min; }
    constexpr Vector2 GetCenter() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

// Where a child rectangle sits in its parent:
// - the anchors are fractions of the parent rectangle (0,0 bottom-left, 1,1 top-right); equal
//   anchors pin the child to a point, different ones stretch it with the parent;
// - its size is the anchors' span of the parent plus `sizeDelta`;
// - its pivot (a fraction of its own rectangle) lies `anchoredPosition` away from the point the pivot
//   picks between the anchors.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
};

struct PlacedRect {
    Vector2 pivotPosition;  // in the parent's local space
    UiRect localRect;       // in the child's own space: the pivot is the origin
};

PlacedRect PlaceRect(const UiRect& parentLocalRect, const RectLayout& layout);

// How many screen pixels one canvas unit takes: a blend in log space between the width ratio and the
// height ratio against the reference resolution (`match` 0: width decides, 1: height decides), so a
// layout authored at the reference size keeps its proportions on other aspect ratios. A screen or
// reference without area gives 1.
float CanvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float match);

}  // namespace engine::ui
