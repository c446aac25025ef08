#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

enum class ButtonTrigger {
    OnRelease,  // a finger that went down on the button is lifted over it (the usual click)
    OnPress,    // a finger goes down on it (play controls that must not wait for the lift)
};

// A button on a graphic of its object or of a child. A non-interactable or disabled button takes
// fingers (they do not fall through to what lies below) but never clicks.
class Button final : public Component, public PointerHandler {
public:
    bool interactable = true;
    ButtonTrigger trigger = ButtonTrigger::OnRelease;
    Event<> onClick;

    // A finger that went down on it is still held and has not been taken over by a drag.
    bool IsPressed() const { return pressCount_ > 0; }
    // Whether a click would act now, and a click as a key gives it (the keyboard focus's Enter).
    bool CanClick() const { return interactable && IsActiveAndEnabled(); }
    void Click() {
        if (CanClick())
            onClick.Invoke();
    }

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent& event) override;

protected:
    void OnDisable() override { pressCount_ = 0; }

private:
    int pressCount_ = 0;
};

}  // namespace engine::ui
