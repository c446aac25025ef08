#include "play/hud/AlertInGame.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
void ShowButton(engine::ui::Button* button, bool shown) {
    if (button)
        button->GetGameObject().SetActive(shown);
}
}  // namespace

void AlertInGame::ShowText(const std::string& content, std::function<void(bool)> action_, bool isCancel) {
    GetGameObject().SetActive(true);
    ShowButton(btnOk, isCancel);
    ShowButton(btnCancel, isCancel);
    ShowButton(btnSingleOk, !isCancel);
    if (txtContent)
        txtContent->text = content;
    action = std::move(action_);
}

void AlertInGame::OnClickOk() {
    Answer(true);
}

void AlertInGame::OnClickCancel() {
    Answer(false);
}

void AlertInGame::Answer(bool ok) {
    GetGameObject().SetActive(false);
    // The action may show the box again with a new action; it runs from a copy for that reason.
    if (std::function<void(bool)> pending = action)
        pending(ok);
}
