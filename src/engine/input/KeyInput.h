#pragma once
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/event/Event.h"

namespace engine {

// Keys the interface answers to besides the back key: moving through lists, confirming, and Space,
// which times a beat (the calibration's tap).
enum class Key { Up, Down, PageUp, PageDown, Home, End, Enter, Backspace, Space };

// Presses of those keys, an EngineService. The platform calls Press when a key goes down (key
// repeat included, so a held arrow keeps moving; not for Space, whose press is a moment), between
// frames; screens listen to `pressed`
// while they are shown. Main thread only.
class KeyInput final : public EngineService, public Object {
public:
    explicit KeyInput(Engine&) {}
    static KeyInput& Get() { return Engine::Current().GetService<KeyInput>(); }

    void Press(Key key) { pressed.Invoke(key); }

    Event<Key> pressed;
};

}  // namespace engine
