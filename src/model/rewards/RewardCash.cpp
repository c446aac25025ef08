/*
 * Reads and changes the cash directly in the stored settings, with no copy in memory to go stale.
 */
#include "rewards/RewardCash.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

namespace reward_cash {

int32_t Get() {
    return engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0);
}

void AddUnsaved(int32_t amount) {
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, Get() + amount);
}

}  // namespace reward_cash
