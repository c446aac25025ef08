/*
 * Routes text and keys to one receiver, kept as a plain pointer beside its owner's handle;
 * HasFocus is consulted before each call through that pointer.
 */
#include "engine/input/TextInput.h"

namespace engine {

void TextInput::Focus(const Object& owner, TextReceiver& receiver) {
    if (IsFocused(receiver))
        return;
    TextReceiver* previous = HasFocus() ? receiver_ : nullptr;
    receiver_ = &receiver;
    owner_ = owner.GetHandle();
    // Called last, so a Focus or Blur made from OnFocusLost acts on the new state.
    if (previous)
        previous->OnFocusLost();
}

void TextInput::Blur(TextReceiver& receiver) {
    if (receiver_ != &receiver)
        return;
    // Read before the fields are cleared, since HasFocus is false afterwards.
    const bool live = HasFocus();
    receiver_ = nullptr;
    owner_ = {};
    if (live)
        receiver.OnFocusLost();
}

bool TextInput::HasFocus() const {
    return receiver_ && owner_.IsAlive();
}

void TextInput::Type(std::string_view utf8) {
    if (HasFocus() && !utf8.empty())
        receiver_->OnTextTyped(utf8);
}

void TextInput::PressKey(TextKey key) {
    if (HasFocus())
        receiver_->OnTextKey(key);
}

}  // namespace engine
