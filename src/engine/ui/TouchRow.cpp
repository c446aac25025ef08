#include "engine/ui/TouchRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void TouchRow::LateUpdate() {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    const float length = step.Magnitude();
    if (!rect || items.empty() || length <= 0.0f)
        return;
    const Affine2D& world = rect->GetWorld();
    const float scale = std::sqrt(world.a * world.a + world.b * world.b);  // screen pixels per canvas unit
    const float minimum = scale > 0.0f ? UiSystem::Get().GetMinTouchTarget() / scale : 0.0f;
    const Vector2 pitch = step * (std::max(length, minimum) / length);
    const Vector2 first = items.front()->layout.anchoredPosition;
    for (size_t i = 1; i < items.size(); ++i)
        items[i]->layout.anchoredPosition = first + pitch * static_cast<float>(i);
}

}  // namespace engine::ui
