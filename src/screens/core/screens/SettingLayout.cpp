#include "core/screens/SettingLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

void SettingLayout::OnEnable() {
    // Each opening starts at the volumes, however far the body was scrolled last time.
    if (body)
        body->SetNormalizedPosition({0.0f, 1.0f});
}

void SettingLayout::LateUpdate() {
    FitCard();
    SpaceLines();
}

void SettingLayout::FitCard() {
    if (!card)
        return;
    const engine::Transform* parent = card->GetTransform().GetParent();
    const auto* screen = parent ? parent->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    const float room = screen ? screen->GetRect().GetSize().y - 2.0f * screenMargin : 0.0f;
    if (room > 0.0f)  // laid out at least once
        card->layout.sizeDelta.y = std::min(cardHeight, room);
}

void SettingLayout::SpaceLines() {
    if (lines.empty() || !body || !body->content)
        return;
    const float minimum = engine::ui::UiSystem::FindMinTouchTargetIn(*this);
    // A line's touch targets reach half a target above and below its centre: the first and the last
    // keep that much inside the body, so the scroll view's mask never cuts a finger's square.
    const auto halfSlot = [minimum](const engine::ui::RectTransform& rect) {
        return std::max(rect.layout.sizeDelta.y, minimum) * 0.5f;
    };
    float centre = bodyTop + halfSlot(*lines.front().rect);
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::ui::RectTransform& rect = *lines[i].rect;
        if (i > 0)
            centre += std::max(lines[i].pitch, minimum);
        rect.layout.anchoredPosition.y = -(centre - rect.layout.sizeDelta.y * 0.5f);
    }
    body->content->layout.sizeDelta.y = centre + halfSlot(*lines.back().rect) + bodyBottom;
}
