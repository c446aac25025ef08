/*
 * Show stores one reply and sets up the buttons for it; Answer hands the player's choice to that
 * reply once. Text and buttons that are not assigned are skipped.
 */
#include "tutorial/ConverseControls.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

void ShowButton(engine::ui::Button* button, bool shown) {
    if (button)
        button->GetGameObject().SetActive(shown);
}

}  // namespace

void ConverseControls::Show(const std::string& content, std::function<void(bool)> reply, bool isCancel) {
    if (txtContent)
        txtContent->text = content;
    // A reply still waiting is replaced without being called.
    action = std::move(reply);
    ShowButton(btnOK, isCancel);
    ShowButton(btnCancel, isCancel);
    ShowButton(btnOnlyOK, !isCancel);
}

void ConverseControls::Answer(bool ok) {
    // The member is emptied before the call, so a second tap finds nothing to answer, and a new
    // reply stored by Show during the call is not wiped afterwards.
    std::function<void(bool)> reply = std::move(action);
    action = nullptr;
    if (reply)
        reply(ok);
}
