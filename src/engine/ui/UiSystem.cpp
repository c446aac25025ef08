/*
 * Turns the scene's active canvases into a sorted list of drawn items, and uses that list both to
 * draw and to decide what fingers, wheel and keys reach. Layout rebuilds canvases_, which the hit
 * tests read, so input handlers call it before testing a point. A finger going down stores its
 * press and drag handlers in fingers_; moves and the lift then go to those stored handlers,
 * whatever lies under the finger by then. Handlers run game code that may destroy components, so
 * IsLive is asked again between calls.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/ScrollRect.h"

#include "engine/input/TouchInput.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {
UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    TouchInput& input = engine.GetService<TouchInput>();
    input.fingerDown.AddListener(this, [this](const Finger& f) { OnFingerDown(f); });
    input.fingerUpdate.AddListener(this, [this](const Finger& f) { OnFingerUpdate(f); });
    input.fingerUp.AddListener(this, [this](const Finger& f) { OnFingerUp(f); });
    engine.GetService<KeyInput>().pressed.AddListener(this, [this](Key key) { OnKey(key); });
}

UiSystem& UiSystem::Get() {
    return Engine::Current().GetService<UiSystem>();
}

// Rebuilds the list from nothing, which makes earlier item indices invalid. The stable sort leaves
// canvases of equal sortingOrder in object order, so the later object is drawn on top and hit
// first.
void UiSystem::Layout() {
    canvases_.clear();
    for (const auto& object : engine_.GetObjects()) {
        if (!object->IsActiveInHierarchy() || object->IsDestroying())
            continue;
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            canvases_.push_back(LaidOutCanvas{canvas, {}});
    }
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const LaidOutCanvas& a, const LaidOutCanvas& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    for (LaidOutCanvas& laid : canvases_) laid.canvas->Layout(screenSize_, laid.items);
}

void UiSystem::Draw(const UiDrawContext& context) {
    Layout();
    for (const LaidOutCanvas& laid : canvases_) {
        for (const CanvasItem& item : laid.items) {
            if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0))
                continue;
            context.backend.SetClipRect(item.clip);
            // The context is copied per item so that one item's mirroring does not carry over to
            // the next.
            UiDrawContext itemContext = context;
            itemContext.mirrored = item.mirrored;
            item.graphic->Draw(itemContext);
        }
    }
    // The clip is lifted first, or the last item's mask would cut the focus ring.
    context.backend.SetClipRect(std::nullopt);
    DrawFocusRing(context);
}

bool UiSystem::HoldsFinger(int32_t finger) const {
    auto it = fingers_.find(finger);
    return it != fingers_.end() && it->second.onTarget;
}

// Climbs from the hit graphic towards the canvas and stops at the first component that takes the
// press or drag; on one object, component order decides. A disabled component still stops the
// climb, so its press does not pass to a parent.
UiSystem::Handler UiSystem::FindHandler(Graphic* hit, bool press) const {
    if (!hit)
        return {};
    for (Transform* node = &hit->GetTransform(); node; node = node->GetParent()) {
        for (const auto& component : node->GetGameObject().GetComponents()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (!handler || component->IsDestroying())
                continue;
            if (press ? handler->TakesPress() : handler->TakesDrag())
                return Handler{component.get(), handler, component->GetHandle()};
        }
        // Tested after the object's own components, so a handler on the canvas object itself is
        // still found.
        if (node->GetGameObject().GetComponent<Canvas>())
            break;
    }
    return {};
}

ScrollRect* UiSystem::FindScrollAt(Vector2 screen) const {
    const Handler drag = FindHandler(HitTest(screen), false);
    return drag.IsLive() ? dynamic_cast<ScrollRect*>(drag.component) : nullptr;
}

void UiSystem::Wheel(Vector2 screen, float notches) {
    Layout();
    if (ScrollRect* scroll = FindScrollAt(screen))
        scroll->ScrollBy({0.0f, -notches * ScrollRect::kWheelStep});
}

PointerEvent UiSystem::MakeEvent(const Finger& finger) const {
    return PointerEvent{finger.Index, finger.ScreenPosition, finger.StartScreenPosition,
                        finger.GetScreenDelta(), false};
}

void UiSystem::OnFingerDown(const Finger& finger) {
    focus_ = {};  // a touch or a click: the player has left the keyboard
    Layout();
    // The two differ in a grown touch area: the drag then follows what is drawn there, such as a
    // scroll view, while the press goes to the small control nearby.
    Graphic* top = HitTest(finger.ScreenPosition);
    Graphic* pressed = PressHit(finger.ScreenPosition);
    Handler drag = FindHandler(top, false);
    if (!drag.handler)
        drag = FindHandler(pressed, false);
    FingerState state{FindHandler(pressed, true), drag, false, false, top != nullptr || pressed != nullptr};
    // Stored before OnPointerDown runs, so HoldsFinger already answers for this finger inside the
    // handler.
    fingers_[finger.Index] = state;
    if (state.press.IsLive())
        state.press.handler->OnPointerDown(MakeEvent(finger));
}

void UiSystem::OnFingerUpdate(const Finger& finger) {
    auto it = fingers_.find(finger.Index);
    if (it == fingers_.end())
        return;
    FingerState& state = it->second;
    PointerEvent event = MakeEvent(finger);
    if (!state.dragging) {
        if (!state.drag.IsLive())
            return;
        // Measured from where the finger went down, so slow movement adds up over several reports.
        if (Vector2::Distance(finger.ScreenPosition, finger.StartScreenPosition) < kDragThreshold)
            return;
        state.dragging = true;
        // A component that takes both press and drag is not cancelled, and gets OnPointerUp after
        // OnEndDrag.
        if (state.press.handler && state.press.handler != state.drag.handler) {
            state.cancelled = true;
            if (state.press.IsLive())
                state.press.handler->OnPointerCancel(event);
        }
        // The distance covered before the drag began counts too.
        event.delta = finger.ScreenPosition - finger.StartScreenPosition;
        // A finger that went down at x 100 and is now at 112 begins with a delta of 12, however
        // small its last move was.
        state.drag.handler->OnBeginDrag(event);
        if (state.drag.IsLive())
            state.drag.handler->OnDrag(event);
        return;
    }
    if (finger.HasMoved() && state.drag.IsLive())
        state.drag.handler->OnDrag(event);
}

void UiSystem::OnFingerUp(const Finger& finger) {
    auto it = fingers_.find(finger.Index);
    if (it == fingers_.end())
        return;
    // Copied because erasing the entry destroys it; the finger is already released when the
    // handlers run.
    FingerState state = it->second;
    fingers_.erase(it);
    PointerEvent event = MakeEvent(finger);
    if (state.dragging && state.drag.IsLive())
        state.drag.handler->OnEndDrag(event);
    if (state.cancelled || !state.press.IsLive())
        return;
    // OnEndDrag or earlier changes may have moved things, so the lift point is tested against a
    // fresh layout.
    Layout();
    Handler over = FindHandler(PressHit(finger.ScreenPosition), true);
    event.isOverTarget = over.handler == state.press.handler;
    state.press.handler->OnPointerUp(event);
}

}  // namespace engine::ui
