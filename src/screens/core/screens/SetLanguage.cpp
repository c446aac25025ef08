/*
 * Compares one button's language with the current one to drive its check mark, and switches to it
 * on a click.
 */
#include "core/screens/SetLanguage.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"

bool SetLanguage::IsCurrent() const {
    return engine::Localization::GetInstance().GetCurrentLanguage() == Language;
}

void SetLanguage::ShowMark() {
    const auto& children = GetGameObject().GetTransform().GetChildren();
    // An object with fewer than two children has no mark to switch.
    if (children.size() < 2)
        return;
    children[1]->GetGameObject().SetActive(IsCurrent());
}

void SetLanguage::OnClick() {
    engine::Localization::GetInstance().SetCurrentLanguage(Language);
}
