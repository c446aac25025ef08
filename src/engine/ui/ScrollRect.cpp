/*
 * Connects finger drags to a ScrollMotion and writes its position into the content's layout. Drag
 * events only feed the motion; LateUpdate recomputes the bounds, steps it and stores the result,
 * so sizes changed by a layout pass are picked up each frame.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScrollRect::UpdateBounds() {
    auto* viewport = GetGameObject().GetComponent<RectTransform>();
    if (!viewport || !content)
        return;
    UiRect view = viewport->GetRect();
    RectLayout at0 = content->layout;
    at0.anchoredPosition = {};
    // Placed as if unscrolled, the content's edges tell directly which anchoredPosition values
    // bring them to the viewport's edges.
    PlacedRect placed = PlaceRect(view, at0);
    Vector2 low = placed.pivotPosition + placed.localRect.min;
    Vector2 high = placed.pivotPosition + placed.localRect.max;
    Vector2 current = content->layout.anchoredPosition;
    // A locked axis keeps equal bounds at its current position, so it can't move.
    Vector2 min = current, max = current;
    if (horizontal) {
        // A view from 0 to 100 with unscrolled content from 0 to 300 allows positions from -200 to
        // 0.
        if (high.x - low.x > view.GetSize().x) {
            min.x = view.max.x - high.x;
            max.x = view.min.x - low.x;
        } else {
            min.x = max.x = view.min.x - low.x;
        }
    }
    if (vertical) {
        if (high.y - low.y > view.GetSize().y) {
            min.y = view.max.y - high.y;
            max.y = view.min.y - low.y;
        } else {
            min.y = max.y = view.max.y - high.y;
        }
    }
    motion.SetPosition(current);
    motion.SetBounds(min, max);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    UpdateBounds();
    motion.BeginDrag();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // Screen pixels into the viewport's own units.
    auto* viewport = GetGameObject().GetComponent<RectTransform>();
    Vector2 delta = event.delta;
    if (viewport && viewport->GetWorld().IsInvertible()) {
        Affine2D inverse = viewport->GetWorld().Inverse();
        // A delta is a direction, so the map's translation is subtracted out. At scale 2, ten
        // pixels become five units.
        delta = inverse.Apply(delta) - inverse.Apply(Vector2::Zero());
    }
    motion.Drag({horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f});
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    motion.EndDrag();
}

void ScrollRect::OnDisable() {
    motion.EndDrag();
    motion.Stop();
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    UpdateBounds();
    motion.Step(Time::GetUnscaledDeltaTime());
    content->layout.anchoredPosition = motion.GetPosition();
}

}  // namespace engine::ui
