#pragma once
#include <vector>

#include "library/catalogue/EquipmentKinds.h"
#include "library/catalogue/RewardEntries.h"
#include "library/catalogue/SongItemInfo.h"

// The authored catalogue: every list as the content file gives it. List order matters: the first
// song is the fallback of every song lookup, entry 0 of fingerTrails, slashs, themes and nodesSkin is
// the starting item of its kind, themes[1] is the fallback reward theme and avatars[1] the fallback
// avatar (CheckCatalogue lists every rule).
struct GameDataScriptable {
    std::vector<SongItemInfo> ListSong;
    std::vector<ItemLoginRewardInfo> itemsLogin;
    std::vector<GiftSpinInfo> gifts;
    std::vector<QuestInfo> quests;
    std::vector<FingerTrailShopInfo> fingerTrails;
    std::vector<ThemeInfo> themes;
    std::vector<SlashSoundInfo> slashs;
    std::vector<AvatarItemInfo> avatars;
    std::vector<NodeItemInfo> nodesSkin;
};
