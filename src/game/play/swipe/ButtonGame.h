#pragma once
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

// An on-screen control that acts when a pointer goes down on it, not when it is released (the
// slicing screens want the touch itself). The UI layer calls OnPointerDown.
class ButtonGame final : public engine::Component {
public:
    std::vector<std::function<void()>> OnButtonDown;  // set in the scene; run in order

    void OnPointerDown();
};
