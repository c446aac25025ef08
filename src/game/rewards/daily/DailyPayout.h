#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "library/catalogue/RewardEntries.h"

class DataManager;
class EquipItemInfo;

// Paying out the daily login reward, the same for the panel's buttons and the command line.
namespace daily {

struct Payout {
    bool paid = false;  // false: there was no entry to pay, nothing changed
    int32_t rate = 1;   // 1, or 2 after a rewarded video
    int32_t gold = 0;   // rate × the entry's number
    std::vector<const EquipItemInfo*> items;  // random locked items unlocked (entries with haveItem)
    bool cycleRestarted = false;              // the last entry was paid: every flag is cleared
};

// OnCollectItemSuccess(rate) for `entry` (one of `entries`): today is stored as taken, the
// CollectDailyRewardEvent(rate) is raised, rate × number cash is added, the entry is marked
// collected, an item entry unlocks up to `rate` random locked items, and after the last entry the
// cycle starts again. Today's date, the entry's flag and the cash are committed by one save. The
// caller checks that today's reward is available.
Payout PayDailyReward(std::span<const ItemLoginRewardInfo> entries, const ItemLoginRewardInfo& entry,
                      int32_t rate, DataManager* data);

}  // namespace daily
