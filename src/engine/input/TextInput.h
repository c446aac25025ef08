#pragma once
#include "engine/Engine.h"
#include "engine/Object.h"

#include <string>
#include <string_view>

namespace engine {

// Keys that edit text rather than type it.
enum class TextKey { Backspace, Enter };

// What receives typed text: the focused text field.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void OnTextTyped(std::string_view utf8) = 0;
    virtual void OnTextKey(TextKey key) = 0;
    // Focus moved to another receiver or was cleared.
    virtual void OnFocusLost() {}
};

// Keyboard text entry, an EngineService. The platform feeds it between frames: typed text as UTF-8
// (what the keyboard layout and input method composed) and the editing keys; tests script it the
// same way. It hands both to the one focused receiver, if that is still alive. Main thread only.
class TextInput final : public EngineService, public Object {
public:
    explicit TextInput(Engine&) {}
    static TextInput& Get() { return Engine::Current().GetService<TextInput>(); }

    // `owner` guards the receiver: once it is destroyed nothing more is delivered.
    void Focus(const Object& owner, TextReceiver& receiver);
    // Clears the focus if `receiver` holds it.
    void Blur(TextReceiver& receiver);
    bool HasFocus() const;
    bool IsFocused(const TextReceiver& receiver) const { return HasFocus() && receiver_ == &receiver; }

    void Type(std::string_view utf8);
    void PressKey(TextKey key);

private:
    TextReceiver* receiver_ = nullptr;
    ObjectHandle owner_;
};

}  // namespace engine
