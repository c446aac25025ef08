#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// An on/off switch: a finger lifted over it (after going down on it) flips it. `graphic`, when set,
// is the mark shown while it is on (made active or inactive with it).
class Toggle final : public Component, public PointerHandler {
public:
    bool interactable = true;
    GameObject* graphic = nullptr;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Sets the state; reports a change through onValueChanged when `notify`.
    void SetIsOn(bool on, bool notify = true);

    bool TakesPress() const override { return true; }
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override { ShowState(); }

private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace engine::ui
