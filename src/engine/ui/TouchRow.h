#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine::ui {

class RectTransform;

// Spaces a row of small controls for fingers: `items` (children of this object) stand `step` canvas
// units apart, each from the one before, starting where the first one is placed; further apart along
// the same line where the screen's minimum touch target (UiSystem::GetMinTouchTarget) is longer than
// `step` in this canvas's units, so that no control's touch target reaches past half way to the
// next. It places them before each frame is drawn, so what is drawn is what fingers meet.
class TouchRow final : public Component {
public:
    std::vector<RectTransform*> items;
    Vector2 step;

protected:
    void LateUpdate() override;
};

}  // namespace engine::ui
