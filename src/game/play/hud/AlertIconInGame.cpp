/*
 * Sets the icon if there is an image for it, then leaves text, buttons and action to ShowText.
 */
#include "play/hud/AlertIconInGame.h"

#include "engine/ui/Image.h"

void AlertIconInGame::ShowIconAlert(const std::string& icon, const std::string& content,
                                    std::function<void(bool)> action_, bool isCancel) {
    if (imgIcon)
        imgIcon->sprite = icon;
    ShowText(content, std::move(action_), isCancel);
}
