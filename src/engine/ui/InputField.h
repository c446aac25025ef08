#pragma once
#include "engine/event/Event.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <cstddef>
#include <string>

namespace engine::ui {

class Text;

// A single-line text field. A tap on it (a finger lifted over it) takes the keyboard focus of
// TextInput; typed text is appended, Backspace removes the last character, Enter ends the edit and
// gives the focus up, as does disabling the field. `textComponent` shows the text with a blinking
// caret while focused; `placeholder`, when set, shows while the text is empty.
class InputField final : public Component, public PointerHandler, public TextReceiver {
public:
    static constexpr float kCaretBlinkSeconds = 0.53f;  // real time

    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    size_t characterLimit = 0;  // code points; 0: no limit
    bool interactable = true;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;  // Enter

    const std::string& GetText() const { return text_; }
    // Sets the text as given (not filtered or cut), reporting a change when `notify`.
    void SetText(std::string text, bool notify = true);

    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const;

    bool TakesPress() const override { return true; }
    void OnPointerUp(const PointerEvent& event) override;

    void OnTextTyped(std::string_view utf8) override;
    void OnTextKey(TextKey key) override;
    void OnFocusLost() override { ShowText(); }

protected:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;

private:
    void ShowText();

    std::string text_;
    bool caretShown_ = false;
};

}  // namespace engine::ui
