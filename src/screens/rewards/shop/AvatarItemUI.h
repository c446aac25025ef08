#pragma once
#include "engine/scene/Component.h"

class AvatarItemInfo;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

// One avatar tile: its picture, dimmed and locked while not owned. Touching an owned one shows an
// interstitial, then wears it. Main thread only.
class AvatarItemUI : public engine::Component {
public:
    engine::ui::Image* icon = nullptr;
    engine::GameObject* goLock = nullptr;
    engine::GameObject* goUsed = nullptr;  // the in-use ring (optional)
    const AvatarItemInfo* info = nullptr;
    float opacityLock = 1.0f;  // alpha of a locked avatar's picture

    void Init(const AvatarItemInfo& avatar);
    void OnSelectAvatar();
};
