#pragma once
#include "play/hud/AlertInGame.h"

namespace engine::ui {
class Image;
}

// The message box with an icon: the icon's picture is set, then the box shows as AlertInGame does.
class AlertIconInGame final : public AlertInGame {
public:
    engine::ui::Image* imgIcon = nullptr;

    // `icon`: a sprite name.
    void ShowIconAlert(const std::string& icon, const std::string& content, std::function<void(bool)> action,
                       bool isCancel);
};
