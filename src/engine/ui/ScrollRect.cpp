/*
 * Turns drags, scroll steps, keys and normalized positions into an anchoredPosition for the
 * content. `motion` holds the position and its range between calls, and UpdateBounds refreshes
 * both from the current layouts before a position is set or a drag begins. Drags only feed
 * `motion`, and LateUpdate then steps it and moves the content. ScrollBy and SetNormalizedPosition
 * write the content directly, though a normalized position waits in `pendingNormalized_` while the
 * viewport has no area.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Places the content as if its anchoredPosition were zero, then takes as bounds the offsets that
// bring its ends to the viewport's. With a viewport from y -300 to 300 and content from -700 to
// 300, min.y is 300 - 300 = 0 (top shown) and max.y is -300 + 700 = 400 (bottom shown). Only the
// layout counts, not the content's own Transform.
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
    // An axis that may not scroll keeps this empty range, which pins it where the layout has it.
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
    // The position is taken from the layout again, so a move made by other code is kept. SetBounds
    // comes second and pulls it into the new range.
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
    // A request that can be met now replaces one still waiting, which LateUpdate would otherwise
    // apply over it.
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
    // With a y range of 0 to 400, y 0.25 gives 400 + (0 - 400) * 0.25 = 300.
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
        // A delta is a direction, so the mapped origin is subtracted to drop the map's translation
        // and keep only its scale and rotation.
        delta = inverse.Apply(delta) - inverse.Apply(Vector2::Zero());
    }
    // On a right-to-left canvas the content's x is reflected: a drag to the right moves it left.
    for (const Transform* up = &GetTransform(); up; up = up->GetParent())
        if (const auto* canvas = up->GetGameObject().GetComponent<Canvas>()) {
            if (canvas->IsLaidOutMirrored())
                delta.x = -delta.x;
            // The nearest canvas at or above this object decides; those further up are not asked.
            break;
        }
    motion.Drag({horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f});
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    motion.EndDrag();
}

// `keysHeard_` pairs each AddListener with one RemoveListener, so enabling twice does not make a
// key scroll twice.
void ScrollRect::OnEnable() {
    if (keysHeard_)
        return;
    KeyInput::Get().pressed.AddListener(this, &ScrollRect::OnKey);
    keysHeard_ = true;
}

void ScrollRect::OnDisable() {
    motion.EndDrag();
    // Clears the speed EndDrag may leave, so the view does not coast on when enabled again.
    motion.Stop();
    if (keysHeard_) {
        KeyInput::Get().pressed.RemoveListener(this, &ScrollRect::OnKey);
        keysHeard_ = false;
    }
}

void ScrollRect::ScrollBy(Vector2 delta) {
    if (!content)
        return;
    if (!vertical && horizontal)
        delta = {delta.y, 0.0f};
    UpdateBounds();
    motion.Stop();
    // The content moves against x but along y: going down the list lifts it. At y 360 in a range
    // of 0 to 400, a step of 80 stops at 400.
    const Vector2 min = motion.GetMin(), max = motion.GetMax();
    Vector2 at = motion.GetPosition();
    if (horizontal)
        at.x = std::clamp(at.x - delta.x, std::min(min.x, max.x), std::max(min.x, max.x));
    if (vertical)
        at.y = std::clamp(at.y + delta.y, std::min(min.y, max.y), std::max(min.y, max.y));
    motion.SetPosition(at);
    content->layout.anchoredPosition = at;
}

bool ScrollRect::IsFrontmost() const {
    const auto* viewport = GetGameObject().GetComponent<RectTransform>();
    if (!viewport)
        return false;
    // The rectangle and world map are only as fresh as the last layout, so it runs before the
    // centre is taken to the screen.
    UiSystem::Get().Layout();
    const UiRect rect = viewport->GetRect();
    const Vector2 centre = viewport->GetWorld().Apply((rect.min + rect.max) * 0.5f);
    return UiSystem::Get().FindScrollAt(centre) == this;
}

void ScrollRect::OnKey(Key key) {
    if (!keyScroll || !content || !IsActiveAndEnabled() || KeyInput::Get().IsHandled() || !IsFrontmost())
        return;
    const auto* viewport = GetGameObject().GetComponent<RectTransform>();
    // A page is nine tenths of the viewport's height, so a tenth of the old view stays in sight:
    // 540 of 600 units.
    const float page = viewport ? viewport->GetRect().GetSize().y * 0.9f : kKeyStep * 4.0f;
    switch (key) {
        case Key::Up:
            ScrollBy({0.0f, -kKeyStep});
            break;
        case Key::Down:
            ScrollBy({0.0f, kKeyStep});
            break;
        case Key::PageUp:
            ScrollBy({0.0f, -page});
            break;
        case Key::PageDown:
            ScrollBy({0.0f, page});
            break;
        case Key::Home:
            SetNormalizedPosition({0.0f, 1.0f});
            break;
        case Key::End:
            SetNormalizedPosition({1.0f, 0.0f});
            break;
        case Key::Enter:
        case Key::Backspace:
        case Key::Space:
        case Key::Tab:
        case Key::BackTab:
            break;
    }
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    UpdateBounds();
    if (pendingNormalized_ && HasViewport()) {
        ApplyNormalizedPosition(*pendingNormalized_);
        pendingNormalized_.reset();
    }
    // Unscaled time keeps coasting independent of the game's time scale.
    motion.Step(Time::GetUnscaledDeltaTime());
    content->layout.anchoredPosition = motion.GetPosition();
}

}  // namespace engine::ui
