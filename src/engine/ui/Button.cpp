/*
 * Counts the fingers held on the button and invokes onClick on press or on lift, as trigger
 * selects.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerDown(const PointerEvent&) {
    ++pressCount_;
    if (trigger == ButtonTrigger::OnPress && CanClick())
        onClick.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // OnDisable may have zeroed the count while a finger was down.
    if (pressCount_ > 0)
        --pressCount_;
    if (trigger == ButtonTrigger::OnRelease && event.isOverTarget && CanClick())
        onClick.Invoke();
}

void Button::OnPointerCancel(const PointerEvent&) {
    if (pressCount_ > 0)
        --pressCount_;
}

}  // namespace engine::ui
