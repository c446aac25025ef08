/*
 * Reads and writes which shop items the player owns and wears. Ownership takes one stored int per
 * item, the worn item one stored string per kind, and nothing is cached, so a read sees the last
 * write.
 */
#include "library/catalogue/ShopItemInfo.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

bool ShopItemInfo::IsUnlock() const {
    if (price < 1)
        return true;
    // Only exactly 1 counts as owned: a stored 2 reads as locked.
    return engine::PlayerPrefs::GetInt(GetUnlockKey(), 0) == 1;
}

void ShopItemInfo::SetUnlock(bool unlocked) const {
    engine::PlayerPrefs::SetInt(GetUnlockKey(), unlocked ? 1 : 0);
    engine::PlayerPrefs::Save();
}

std::string ShopItemInfo::GetUnlockKey() const {
    return EquipItemUnlockKey(key, id);
}

bool EquipItemInfo::IsEquip() const {
    return engine::PlayerPrefs::GetString(key, "") == title;
}

void EquipItemInfo::SetEquip(bool equipped) const {
    if (!equipped)
        return;
    engine::PlayerPrefs::SetString(key, title);
    engine::PlayerPrefs::Save();
}
