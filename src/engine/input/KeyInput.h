#pragma once
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/event/Event.h"

namespace engine {

// Keys the interface answers to besides the back key: moving through lists, confirming, Space,
// which times a beat (the calibration's tap), and Tab / Shift+Tab (BackTab), which move the
// keyboard focus between controls.
enum class Key { Up, Down, PageUp, PageDown, Home, End, Enter, Backspace, Space, Tab, BackTab };

// Presses of those keys, an EngineService. The platform calls Press when a key goes down (key
// repeat included, so a held arrow keeps moving; not for Space, whose press is a moment), between
// frames; screens listen to `pressed`
// while they are shown. Main thread only.
class KeyInput final : public EngineService, public Object {
public:
    explicit KeyInput(Engine&) {}
    static KeyInput& Get() { return Engine::Current().GetService<KeyInput>(); }

    void Press(Key key) {
        handled_ = false;
        pressed.Invoke(key);
    }
    // A listener that acted on the press says so, and the listeners after it leave it alone (Enter
    // on a focused control is that control's, not also the dialog's or the list's).
    void MarkHandled() { handled_ = true; }
    bool IsHandled() const { return handled_; }

    Event<Key> pressed;

private:
    bool handled_ = false;
};

}  // namespace engine
