/*
 * Pays one login entry in two stages. The stored day, the entry's flag and the cash are saved
 * together and announced by the event; the item unlocks and the restart of the cycle follow, each
 * recorded in the returned Payout.
 */
#include "rewards/daily/DailyPayout.h"

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/DataManager.h"
#include "rewards/RewardCash.h"
#include "rewards/daily/DailyCycle.h"
#include "rewards/days/RewardDay.h"

namespace daily {

Payout PayDailyReward(std::span<const ItemLoginRewardInfo> entries, const ItemLoginRewardInfo& entry,
                      int32_t rate, DataManager* data) {
    Payout payout;
    payout.rate = rate;
    // With a rate of 2, an entry of 50 pays 100.
    payout.gold = rate * entry.number;
    // Taken today, the entry's flag and its cash: one group, so a crash keeps all or none.
    engine::PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, reward_day::ToStoredDay(reward_day::Today()));
    engine::PlayerPrefs::SetInt(DailyRewardTakedKey(entry.id), 1);
    reward_cash::AddUnsaved(payout.gold);
    engine::PlayerPrefs::Save();
    payout.paid = true;
    // Raised after the save, so a listener that reads the settings finds the new cash and flag.
    GameEventManager::CollectDailyRewardEvent.Invoke(rate);

    if (entry.haveItem && data) {
        for (int32_t i = 0; i < rate; ++i) {
            const EquipItemInfo* item = data->GetRandomItemLock();
            // With nothing left to unlock the loop ends early, so items may hold fewer than `rate`
            // entries, or none.
            if (!item)
                break;
            data->UnlockItemById(item->id);
            payout.items.push_back(item);
        }
    }
    if (IsLastEntry(entries, entry)) {
        // This has to follow the writing of the paid entry's own flag, which is cleared here with
        // the rest.
        for (const ItemLoginRewardInfo& each : entries) SetTaked(each, false);
        payout.cycleRestarted = true;
    }
    return payout;
}

}  // namespace daily
