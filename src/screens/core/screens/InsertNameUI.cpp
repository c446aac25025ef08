/*
 * Stores the typed player name in the preferences, or shows an alert when there is none.
 */
#include "core/screens/InsertNameUI.h"

#include "core/PrefsKey.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"

#include <string>

void InsertNameUI::OnClickSave() {
    // A missing field counts as an empty name, so it takes the refusal path below.
    const std::string name = txtName ? txtName->GetText() : std::string();
    if (name.empty()) {
        if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
            alert->ShowText(kEmptyNameMessage, nullptr, false, "white");
        return;
    }
    engine::PlayerPrefs::SetString(PrefsKey::PLAYER_NAME, name);
    engine::PlayerPrefs::SetInt(PrefsKey::CHANGE_NAME, 1);
    engine::PlayerPrefs::Save();
}
