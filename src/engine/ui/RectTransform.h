#pragma once
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

// The rectangle of a UI element. Its layout (anchors, pivot, position, size) places it in its
// parent's rectangle; the object's Transform then adds its local position (x, y: canvas units, so
// move tweens work on UI too), its rotation about z and its scale, all about the pivot.
//
// The canvas lays out its tree once a frame before input and drawing; GetWorld/GetRect read that
// layout (screen pixels, origin bottom-left, y up).
class RectTransform final : public Component {
public:
    RectLayout layout;
    // On a canvas laid out right to left, this rectangle is placed as its parent's direction says but
    // what it holds keeps the left-to-right layout: a time axis, a meter of early against late, marks
    // put at points of the playfield.
    bool keepsLeftToRight = false;

    // Shortcuts for the common layouts.
    void SetAnchors(Vector2 min, Vector2 max) {
        layout.anchorMin = min;
        layout.anchorMax = max;
    }
    void Stretch() {
        SetAnchors({0, 0}, {1, 1});
        layout.sizeDelta = {0, 0};
        layout.anchoredPosition = {0, 0};
    }

    // The rectangle in its own space (pivot at the origin) and the map from there to the screen.
    const UiRect& GetRect() const { return rect_; }
    const Affine2D& GetWorld() const { return world_; }
    // The corners on screen: bottom-left, bottom-right, top-right, top-left.
    QuadCorners GetScreenCorners() const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Layout pass (the canvas runs it).
    void SetComputed(const UiRect& rect, const Affine2D& world) {
        rect_ = rect;
        world_ = world;
    }

private:
    UiRect rect_;
    Affine2D world_;
};

}  // namespace engine::ui
