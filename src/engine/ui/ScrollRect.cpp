#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void ScrollRect::UpdateBounds() {
    auto* viewport = GetGameObject().GetComponent<RectTransform>();
    if (!viewport || !content)
        return;
    UiRect view = viewport->GetRect();
    RectLayout at0 = content->layout;
    at0.anchoredPosition = {};
    PlacedRect placed = PlaceRect(view, at0);
    Vector2 low = placed.pivotPosition + placed.localRect.min;
    Vector2 high = placed.pivotPosition + placed.localRect.max;
    Vector2 current = content->layout.anchoredPosition;
    Vector2 min = current, max = current;
    if (horizontal) {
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

bool ScrollRect::HasViewport() const {
    const auto* viewport = GetGameObject().GetComponent<RectTransform>();
    if (!viewport)
        return false;
    const Vector2 size = viewport->GetRect().GetSize();
    return size.x > 0.0f && size.y > 0.0f;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content)
        return;
    if (!HasViewport())
        UiSystem::Get().Layout();  // a view built this frame has not been measured yet
    if (!HasViewport()) {
        pendingNormalized_ = position;  // not shown yet: placed once it has been laid out
        return;
    }
    pendingNormalized_.reset();
    UpdateBounds();
    ApplyNormalizedPosition(position);
}

// The bounds are current. The lowest content position shows the top (and the right end), the
// highest the bottom (and the left end); an axis that does not scroll has one position.
void ScrollRect::ApplyNormalizedPosition(Vector2 position) {
    const Vector2 min = motion.GetMin();
    const Vector2 max = motion.GetMax();
    motion.Stop();
    motion.SetPosition({max.x + (min.x - max.x) * position.x, max.y + (min.y - max.y) * position.y});
    content->layout.anchoredPosition = motion.GetPosition();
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
    if (pendingNormalized_ && HasViewport()) {
        ApplyNormalizedPosition(*pendingNormalized_);
        pendingNormalized_.reset();
    }
    motion.Step(Time::GetUnscaledDeltaTime());
    content->layout.anchoredPosition = motion.GetPosition();
}

}  // namespace engine::ui
