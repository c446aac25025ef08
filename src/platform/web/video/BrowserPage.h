#pragma once
#include <functional>
#include <memory>

#include "engine/input/FingerSource.h"
#include "engine/input/KeyInput.h"
#include "platform/video/ContactList.h"
#include "platform/web/video/CanvasRenderBackend.h"

namespace platform::web {

// The game's window in the browser: the page's canvas ("#canvas"), its drawing, and what the page
// reports. Touches keep the browser's identifier while they touch (so each finger is stable), the
// mouse's left button is one more contact, and positions are canvas pixels with the origin
// bottom-left. Escape (and the browser's back gesture, which the page turns into Escape) is the back
// key. Main thread only; one page at a time.
class BrowserPage final : public engine::FingerSource {
public:
    BrowserPage();
    ~BrowserPage() override;
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    engine::RenderBackend& GetBackend() { return *backend_; }
    // Canvas pixels per CSS pixel: the page sizes the canvas's backing store (1 per CSS pixel unless
    // asked otherwise) and sizes it again on each resize; measured again whenever the frame's size
    // has followed.
    float GetPixelsPerCssPixel();
    void Poll(std::vector<engine::RawTouch>& touching) override { contacts_.Poll(touching); }

    std::function<void()> onBack;
    std::function<void(engine::Key key)> onKey;
    // The mouse wheel turned `notches` (positive: away from the player) over a canvas point.
    std::function<void(engine::Vector2 screen, float notches)> onWheel;
    // The page was hidden (another tab, the phone locked) or shown again.
    std::function<void(bool hidden)> onHidden;

    // For the event handlers.
    void Touch(int type, int64_t id, double cssX, double cssY);
    void Mouse(int type, double cssX, double cssY);
    void Key(const char* code);
    void Wheel(double cssX, double cssY, float notches);
    void Visibility(bool hidden);

private:
    engine::Vector2 ToCanvas(double cssX, double cssY) const;

    std::unique_ptr<CanvasRenderBackend> backend_;
    int measuredWidth_ = 0;
    float pixelsPerCss_ = 1.0f;
    ContactList contacts_;
};

}  // namespace platform::web
