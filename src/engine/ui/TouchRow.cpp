/*
 * Re-spaces a row's items on each late update, measuring from the first item, which itself stays
 * put.
 */
#include "engine/ui/TouchRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::ui {

void TouchRow::LateUpdate() {
    const float length = step.Magnitude();
    if (items.empty() || length <= 0.0f)
        return;
    const float minimum = UiSystem::FindMinTouchTargetIn(*this);
    // Step (30, 0) with a minimum of 44 gives a pitch of (44, 0).
    const Vector2 pitch = step * (std::max(length, minimum) / length);
    const Vector2 first = items.front()->layout.anchoredPosition;
    for (size_t i = 1; i < items.size(); ++i)
        items[i]->layout.anchoredPosition = first + pitch * static_cast<float>(i);
}

}  // namespace engine::ui
