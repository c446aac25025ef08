/*
 * Keeps the field's text and mirrors it, with a blinking caret, into the text component. Focus
 * itself lives in the shared TextInput, which this code asks each time rather than storing a copy.
 * Typing, keys and SetText change the text, then refresh the display, and only then raise
 * onValueChanged, so listeners see the field up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditing.h"

#include <cmath>
#include <utility>

namespace engine::ui {

void InputField::SetText(std::string text, bool notify) {
    if (text == text_)
        return;
    text_ = std::move(text);
    ShowText();
    if (notify)
        onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!interactable || !IsActiveAndEnabled())
        return;
    // Focus is taken before the refresh because ShowText asks IsFocused to decide on caret and
    // placeholder.
    TextInput::Get().Focus(*this, *this);
    ShowText();
}

void InputField::DeactivateInputField() {
    TextInput::Get().Blur(*this);
    ShowText();
}

bool InputField::IsFocused() const {
    return TextInput::Get().IsFocused(*this);
}

void InputField::OnPointerUp(const PointerEvent& event) {
    if (event.isOverTarget)
        ActivateInputField();
}

void InputField::OnTextTyped(std::string_view utf8) {
    if (!interactable)
        return;
    if (AppendTyped(text_, utf8, characterLimit)) {
        ShowText();
        onValueChanged.Invoke(text_);
    }
}

void InputField::OnTextKey(TextKey key) {
    if (!interactable)
        return;
    switch (key) {
        case TextKey::Backspace:
            if (EraseLastCodePoint(text_)) {
                ShowText();
                onValueChanged.Invoke(text_);
            }
            break;
        case TextKey::Enter:
            // Focus is given up before the event, so a listener that activates the field again
            // isn't undone.
            DeactivateInputField();
            onEndEdit.Invoke(text_);
            break;
    }
}

void InputField::OnDisable() {
    TextInput::Get().Blur(*this);
}

void InputField::Update() {
    // The caret shows for the first half of each 1.06 second cycle. The text is rebuilt only when
    // that state flips, not every frame.
    const bool caret =
        IsFocused() && std::fmod(Time::GetUnscaledTime(), 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (caret != caretShown_)
        ShowText();
}

void InputField::ShowText() {
    const bool focused = IsFocused();
    caretShown_ =
        focused && std::fmod(Time::GetUnscaledTime(), 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (textComponent)
        textComponent->text = caretShown_ ? text_ + "|" : text_;
    // Focus hides the placeholder even while the text is still empty.
    if (placeholder)
        placeholder->GetGameObject().SetActive(text_.empty() && !focused);
}

}  // namespace engine::ui
