/*
 * Flips a switch when a finger is lifted over it, and tells listeners only about real changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_)
        return;
    // State and mark change first, so listeners see the new state.
    isOn_ = on;
    ShowState();
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerUp(const PointerEvent& event) {
    if (event.isOverTarget && interactable && IsActiveAndEnabled())
        SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (graphic)
        graphic->SetActive(isOn_);
}

}  // namespace engine::ui
