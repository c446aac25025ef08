#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

// An on-screen control that acts when a finger goes down on it, not when it is lifted (the slicing
// screens want the touch itself). It takes the presses of the graphics on its object and below it,
// like a button; the lift does nothing.
class ButtonGame final : public engine::Component, public engine::ui::PointerHandler {
public:
    std::vector<std::function<void()>> OnButtonDown;  // set in the scene; run in order

    bool TakesPress() const override { return true; }
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
};
