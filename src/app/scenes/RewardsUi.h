#pragma once
#include "app/scenes/HomeUi.h"

// Builders of the reward popups of the home interface (see HomeUi.h).
namespace app {

// "QuestUIPnl": the quests with their progress and collect buttons.
void BuildQuestPanel(const HomeUiLayers& layers);
// "LoginRewardUIPnl": the daily login cycle.
void BuildLoginRewardPanel(const HomeUiLayers& layers);
// "SpinUIPnl": the lucky spin.
void BuildSpinPanel(const HomeUiLayers& layers);
// "ShopUIPnl": the equipment shop, one kind per tab.
void BuildShopPanel(const HomeUiLayers& layers);
// "AvatarSelectPnl": the profile and the avatars.
void BuildAvatarPanel(const HomeUiLayers& layers);
// "LocalRecordsUIPnl": the player's best points per song.
void BuildLocalRecordsPanel(const HomeUiLayers& layers);

}  // namespace app
