/*
 * Connects the browser's events on the canvas and window to the game. Static handlers receive the
 * page object as user data and forward to its public methods, which convert CSS positions to
 * canvas pixels. Touch and mouse both end up in the one contact list that Poll reads, while wheel,
 * keys and visibility go straight out through the callbacks, when these are set. The constructor
 * creates the backend before it registers any handler, since position conversion reads the
 * backend's size.
 */
#include "platform/web/video/BrowserPage.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

namespace platform::web {
namespace {

constexpr const char* kCanvas = "#canvas";
// Shared by touch and mouse, and passed to the page as a plain int.
enum EventType { kDown, kMove, kUp };

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* page) {
    // A cancelled touch falls through to kUp, so a finger the browser takes away is lifted too.
    const int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? kDown : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove : kUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // An event also lists fingers that did not change; forwarding those would repeat a down or
        // an up for them.
        if (!point.isChanged) continue;
        static_cast<BrowserPage*>(page)->Touch(kind, point.identifier, point.targetX, point.targetY);
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* page) {
    // Presses and releases count for the left button only. Moves skip the test because they are
    // not about a button.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? kDown : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? kMove : kUp;
    static_cast<BrowserPage*>(page)->Mouse(kind, event->targetX, event->targetY);
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* page) {
    static_cast<BrowserPage*>(page)->Key(event->code);
    return EM_FALSE;  // the page keeps its own keys (reload, developer tools)
}

// A notch of the wheel is about 100 pixels, 3 lines or a page, by the browser's delta mode; the game
// counts notches up (away from the player) as positive, the browser's deltaY the other way.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* page) {
    const double perNotch = event->deltaMode == DOM_DELTA_PIXEL ? 100.0 : event->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0;
    // For example, a deltaY of -200 in pixel mode gives 2 notches, and 3 in line mode gives -1.
    const double notches = -event->deltaY / perNotch;
    // A purely sideways scroll has a deltaY of 0 and is not reported.
    if (notches != 0.0)
        static_cast<BrowserPage*>(page)->Wheel(event->mouse.targetX, event->mouse.targetY, static_cast<float>(notches));
    return EM_TRUE;  // the page itself does not scroll
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    static_cast<BrowserPage*>(page)->Visibility(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

BrowserPage::BrowserPage() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    // The canvas may report a size of 0; the backend starts with at least 1 by 1.
    backend_ = std::make_unique<CanvasRenderBackend>(std::max(1, width), std::max(1, height));
    // Each registration keeps `this` as a raw pointer, so the page must stay at one address until
    // the destructor removes the handlers.
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    // Move and release are heard on the window, so a drag that leaves the canvas still gets its
    // release.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, OnWheel);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

BrowserPage::~BrowserPage() {
    // Removes every handler registered through this API, not just this object's, which is one
    // reason why only one page may exist at a time.
    emscripten_html5_remove_all_event_listeners();
}

// Scales by backing size over CSS size, then flips y. On a 1600x900 canvas shown at 800x450, the
// CSS point (100, 50) becomes (200, 800). A CSS size of 0 gives a scale of 1 instead of a division
// by zero.
engine::Vector2 BrowserPage::ToCanvas(double cssX, double cssY) const {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double scaleX = cssWidth > 0 ? backend_->GetWidth() / cssWidth : 1.0;
    const double scaleY = cssHeight > 0 ? backend_->GetHeight() / cssHeight : 1.0;
    return {static_cast<float>(cssX * scaleX), static_cast<float>(backend_->GetHeight() - cssY * scaleY)};
}

float BrowserPage::GetPixelsPerCssPixel() {
    const int width = backend_->GetScreen().width;
    // The element is queried only when the frame's width differs from the last one seen. If the
    // CSS width is 0 then, the previous ratio stays.
    if (width != measuredWidth_) {
        measuredWidth_ = width;
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        if (cssWidth > 0) pixelsPerCss_ = static_cast<float>(measuredWidth_ / cssWidth);
    }
    return pixelsPerCss_;
}

void BrowserPage::Touch(int type, int64_t id, double cssX, double cssY) {
    const engine::Vector2 at = ToCanvas(cssX, cssY);
    if (type == kDown)
        contacts_.Down(id, at);
    else if (type == kMove)
        contacts_.Move(id, at);
    else
        contacts_.Up(id);
}

void BrowserPage::Mouse(int type, double cssX, double cssY) {
    const engine::Vector2 at = ToCanvas(cssX, cssY);
    if (type == kDown)
        contacts_.Down(engine::RawTouch::kMouseId, at);
    else if (type == kMove)
        contacts_.Move(engine::RawTouch::kMouseId, at);
    else
        contacts_.Up(engine::RawTouch::kMouseId);
}

void BrowserPage::Wheel(double cssX, double cssY, float notches) {
    if (onWheel) onWheel(ToCanvas(cssX, cssY), notches);
}

// Matches the browser's code strings, which name the physical key whatever the keyboard layout.
// Codes not in the table are ignored.
void BrowserPage::Key(const char* code) {
    struct Named {
        const char* code;
        engine::Key key;
    };
    static constexpr Named kKeys[] = {{"ArrowUp", engine::Key::Up},     {"ArrowDown", engine::Key::Down},
                                      {"PageUp", engine::Key::PageUp},   {"PageDown", engine::Key::PageDown},
                                      {"Home", engine::Key::Home},       {"End", engine::Key::End},
                                      {"Enter", engine::Key::Enter},     {"Backspace", engine::Key::Backspace}};
    // Escape returns early, so it reaches onBack but never onKey.
    if (std::strcmp(code, "Escape") == 0) {
        if (onBack) onBack();
        return;
    }
    for (const Named& named : kKeys)
        if (std::strcmp(code, named.code) == 0 && onKey) onKey(named.key);
}

void BrowserPage::Visibility(bool hidden) {
    // Contacts are lifted before the callback runs, because releases that happen while the page is
    // hidden may not be delivered.
    if (hidden) contacts_.LiftAll();  // no finger stays down while the page is away
    if (onHidden) onHidden(hidden);
}

}  // namespace platform::web
