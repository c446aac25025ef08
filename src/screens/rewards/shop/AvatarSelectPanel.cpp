/*
 * Shows the player's profile above a grid of avatar tiles, both built when the panel is enabled.
 * While enabled it listens for equip events and answers each by refreshing the profile and
 * rebuilding the grid, which moves the in-use mark. The tiles do the equipping themselves, so the
 * event is the link back to this panel.
 */
#include "rewards/shop/AvatarSelectPanel.h"

#include <string>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/songlist/ScreenActions.h"
#include "rewards/shop/AvatarItemUI.h"
#include "rewards/ui/RewardRows.h"
#include "versus/VersusCaptions.h"

void AvatarSelectPanel::OnEnable() {
    GameEventManager::ActionEquimentItemEvent.AddListener(this, &AvatarSelectPanel::OnSelectAvatar);
    Init();
}

void AvatarSelectPanel::OnDisable() {
    // Mirrors OnEnable, so a hidden panel doesn't build tiles for an equip made elsewhere, and a
    // second showing doesn't register twice.
    GameEventManager::ActionEquimentItemEvent.RemoveListener(this, &AvatarSelectPanel::OnSelectAvatar);
    ClearItem();
}

void AvatarSelectPanel::Init() {
    InitMainInfo();
    // Old tiles must go before new ones are made, or both sets would share the same grid places.
    ClearItem();
    InitAvatarList();
    SnapTo();
}

void AvatarSelectPanel::InitMainInfo() {
    DataManager* data = DataManager::GetInstance();
    if (imgAvata && data)
        if (const AvatarItemInfo* avatar = data->GetAvatar())
            imgAvata->sprite = avatar->icon;
    const GameManager* session = GameManager::GetInstance();
    // Without a session or its player info the count reads 0.
    if (txtCount)
        txtCount->text = std::to_string(session && session->playerInfo ? session->playerInfo->GetTotalStar() : 0);
    if (txtName)
        txtName->text = GetShownPlayerName(engine::PlayerPrefs::GetString(PrefsKey::PLAYER_NAME, "NoName"));
}

void AvatarSelectPanel::InitAvatarList() {
    const DataManager* data = DataManager::GetInstance();
    if (!data)
        return;
    const std::vector<AvatarItemInfo>& avatars = data->GetListAvatar();
    for (size_t i = 0; i < avatars.size(); ++i) {
        engine::GameObject* tile =
            reward_rows::MakeRow(prefabAvatar, parent, reward_rows::GridPosition(static_cast<int>(i), columns, tilePitch));
        if (auto* ui = tile ? tile->GetComponent<AvatarItemUI>() : nullptr)
            ui->Init(avatars[i]);
    }
    // Rounds up so that a part-filled last row counts: 15 avatars in 7 columns give (15 + 6) / 7 =
    // 3 rows, 14 give 2. The test on columns avoids a division by zero.
    const int rows = columns > 0 ? static_cast<int>((avatars.size() + columns - 1) / columns) : 0;
    reward_rows::SetContentHeight(parent, rows, tilePitch.y);
}

void AvatarSelectPanel::ClearItem() {
    reward_rows::ClearRows(parent);
}

void AvatarSelectPanel::SnapTo() {
    if (!parent)
        return;
    if (auto* rect = parent->GetGameObject().GetComponent<engine::ui::RectTransform>())
        rect->layout.anchoredPosition.y = 0;
}

void AvatarSelectPanel::OnSelectAvatar() {
    // Every equip of any item comes here; the tiles show the new in-use mark too.
    InitMainInfo();
    // Unlike Init, this leaves out SnapTo, so picking an avatar far down the grid doesn't send the
    // player back to the top.
    ClearItem();
    InitAvatarList();
}

void AvatarSelectPanel::OnClickChangeName() {
    const GameManager* session = GameManager::GetInstance();
    if (session && session->CheckRenameAvailable())
        songlist::OpenPopup("InsertNamePanel");
}
