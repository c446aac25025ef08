#pragma once
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/input/Finger.h"
#include "engine/input/KeyInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace engine::ui {

class RectTransform;
class ScrollRect;

// The UI of the current scenes (an EngineService): lays the canvases out for the screen, draws them
// and hands them the fingers. Main thread only.
//
// Hit testing: a point hits the top-most graphic, in drawing order reversed (canvases from the
// highest sortingOrder down; inside a canvas the last drawn first), that is active, enabled, a
// raycastTarget, inside its masks' clip and whose rectangle contains the point. Text is no target
// unless asked. What the graphic's object and its ancestors (up to the canvas) hold decides who acts:
// the nearest component that takes presses (Button, Toggle) and the nearest that takes drags
// (ScrollRect).
//
// Touch targets. With a minimum touch target set (SetMinTouchTarget: the platform gives it from the
// screen's physical scale), a control drawn smaller than the minimum takes presses in its rectangle
// grown to the minimum around its centre. A press lands on a control in three steps: inside the
// drawn rectangle of the top-most target, that target's control (a grown area never takes a press
// from inside another control's drawn rectangle); otherwise, of the controls drawn above that target
// (nothing a popup covers) whose grown area holds the point, the one whose drawn rectangle is
// nearest; otherwise the top-most target, as without a minimum. Grown areas are clipped by the masks
// of their control (a scroll view's rows stay inside the view). Drags go to the drag handler of the
// top-most target drawn there, or else of the pressed control.
//
// Event order, per finger, as TouchInput reports it:
//   finger down  → layout, hit test (touch targets too); OnPointerDown to the press handler.
//   finger moves → once it has moved kDragThreshold pixels from where it went down and it has a drag
//                  handler: OnPointerCancel to the press handler if that is another component,
//                  then OnBeginDrag; after that OnDrag for every report that moved.
//   finger up    → OnEndDrag to the drag handler if dragging; OnPointerUp to the press handler unless
//                  cancelled, with isOverTarget when the lift point's touch target is that handler.
// A handler destroyed or disabled in between gets nothing more. Lifts are handled before new
// touches of the same frame (TouchInput's order), so a tap within one frame still clicks.
class UiSystem final : public EngineService, public Object {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels
    // The smallest square a fingertip hits reliably, in device-independent pixels (CSS pixels).
    static constexpr float kFingerTargetSize = 44.0f;

    explicit UiSystem(Engine& engine);
    static UiSystem& Get();

    void SetScreenSize(Vector2 size) { screenSize_ = size; }
    Vector2 GetScreenSize() const { return screenSize_; }

    // Lays every active canvas out (the renderer and the finger handling call it).
    void Layout();
    // The top-most target under `screen` after the last layout, or null: drawn rectangles only.
    Graphic* HitTest(Vector2 screen) const;

    // The smallest touch target, in screen pixels (0, the default: controls take only what they
    // draw, which suits a mouse). A phone's browser sets 44 CSS pixels' worth.
    void SetMinTouchTarget(float screenPixels) { minTouchTarget_ = std::max(0.0f, screenPixels); }
    float GetMinTouchTarget() const { return minTouchTarget_; }
    // The same in the units of the canvas that holds `element` (as of its last layout), for layouts
    // that space their controls for fingers.
    float GetMinTouchTargetIn(const Component& element) const;
    // The same from the current engine's interface, if it has one (0 otherwise): for layouts that may
    // run without interface input (autoplay), which Get() would give an interface they lack.
    static float FindMinTouchTargetIn(const Component& element);
    // The control (a Button, Toggle, ...) that a finger going down at `screen` would press after the
    // last layout, or null.
    Component* FindPressTarget(Vector2 screen) const;
    // The mouse wheel turned `notches` (positive: away from the player) over `screen`: the scroll view
    // under the pointer, if any, scrolls (up for a positive turn).
    void Wheel(Vector2 screen, float notches);
    // The scroll view a point reaches: the nearest that takes drags above the top-most target there.
    ScrollRect* FindScrollAt(Vector2 screen) const;
    // Finger number `finger` went down on a target of the interface (a control, or a solid card or
    // dialog) and is still touching: the touch is the interface's, not the scene's behind it.
    bool HoldsFinger(int32_t finger) const;
    void Draw(const UiDrawContext& context);

    // Keyboard focus. Tab and Shift+Tab step through the buttons a finger could press now (those
    // no popup covers), top to bottom and then in reading order; Enter clicks the focused one; a
    // touch clears it. The focused button is drawn with a ring. False when nothing takes focus.
    bool MoveFocus(bool backwards);
    bool ClickFocus();
    bool HasFocus() const;
    void ClearFocus() { focus_ = {}; }

private:
    struct Handler {
        Component* component = nullptr;
        PointerHandler* handler = nullptr;
        ObjectHandle handle;
        bool IsLive() const { return handler && handle.IsAlive() && component->IsActiveAndEnabled(); }
    };
    struct FingerState {
        Handler press;
        Handler drag;
        bool dragging = false;
        bool cancelled = false;
        bool onTarget = false;  // went down on a target
    };
    struct Focusable {
        Component* button;
        const RectTransform* rect;
    };
    std::vector<Focusable> FindFocusables() const;
    const RectTransform* FocusedRect() const;
    void OnKey(Key key);
    void DrawFocusRing(const UiDrawContext& context) const;
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    Handler FindHandler(Graphic* hit, bool press) const;
    // Where the top-most target under a point lies in drawing order.
    struct ItemPlace {
        size_t canvas = 0;
        size_t item = 0;
    };
    std::optional<ItemPlace> HitPlace(Vector2 screen) const;
    Graphic* GraphicAt(ItemPlace place) const { return canvases_[place.canvas].items[place.item].graphic; }
    // The graphic whose control a press at `screen` goes to (touch targets counted), else the top-most
    // target there, or null.
    Graphic* PressHit(Vector2 screen) const;
    PointerEvent MakeEvent(const Finger& finger) const;

    Engine& engine_;
    Vector2 screenSize_{1280.0f, 720.0f};
    float minTouchTarget_ = 0.0f;
    struct LaidOutCanvas {
        Canvas* canvas;
        std::vector<CanvasItem> items;
    };
    std::vector<LaidOutCanvas> canvases_;
    std::map<int32_t, FingerState> fingers_;
    Handler focus_;
};

}  // namespace engine::ui
