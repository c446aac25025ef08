#pragma once
// Pieces the reward popups' builders share.
#include <functional>
#include <string>
#include <utility>

#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/ui/RewardCaptions.h"

namespace app::reward_parts {

// Keeps the label in the current language.
inline void Localize(engine::ui::Text* label, std::function<std::string()> source) {
    if (!label)
        return;
    auto* localized = label->GetGameObject().AddComponent<LocalizedLabel>();
    localized->target = label;
    localized->source = std::move(source);
    localized->Refresh();
}

inline void Localize(engine::ui::Text* label, RewardCaption caption) {
    Localize(label, [caption] { return GetRewardCaption(caption); });
}

// The round close button in the card's top-right corner.
inline art::ButtonParts MakeCloseButton(engine::GameObject* card) {
    return art::MakeButton(card, "Close", art::Box::Anchored({1, 1}, {60, 60}, {-16, -16}), "",
                           art::ButtonStyle::Icon, art::sprite::kClose);
}

// A row template's own rectangle, pinned by its top-left corner to the top-left of its parent.
inline void PinTopLeft(engine::GameObject& root, engine::Vector2 size) {
    auto* rect = root.AddComponent<engine::ui::RectTransform>();
    rect->layout.anchorMin = {0.0f, 1.0f};
    rect->layout.anchorMax = {0.0f, 1.0f};
    rect->layout.pivot = {0.0f, 1.0f};
    rect->layout.sizeDelta = size;
}

// The same, stretched across the parent's width.
inline void PinTopStretch(engine::GameObject& root, float height) {
    auto* rect = root.AddComponent<engine::ui::RectTransform>();
    rect->layout.anchorMin = {0.0f, 1.0f};
    rect->layout.anchorMax = {1.0f, 1.0f};
    rect->layout.pivot = {0.5f, 1.0f};
    rect->layout.sizeDelta = {0.0f, height};
}

}  // namespace app::reward_parts
