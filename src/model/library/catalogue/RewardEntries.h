#pragma once
#include <cstdint>
#include <string>

#include "core/GameTypes.h"

// The authored entries that the quests, the daily login rewards and the lucky spin draw on. Only the
// authored fields live here; what each entry means in play belongs to those screens.

// One lifetime quest. Its collected flag is stored under QuestTakedKey(id).
struct QuestInfo {
    std::string title;
    int32_t id = 0;
    QuestType Type = QuestType::Combo;
    int32_t ActionCount = 0;  // the target of the quest's counter
    int32_t GoldReward = 0;   // cash paid on collection
    std::string icon;         // art asset name, shown when the quest has no item
    int32_t idItem = 0;       // equipment unlocked on collection; 0 or below: none
};

// One day of the daily login cycle. Its collected flag is stored under DailyRewardTakedKey(id).
struct ItemLoginRewardInfo {
    int32_t id = 0;
    DayInfo day = DayInfo::Day1;
    int32_t number = 0;     // cash paid
    std::string icon;       // art asset name
    bool haveItem = false;  // also gives random locked equipment
};

// One gift of the lucky-spin wheel. It wins when the draw r (a real in 0..99) satisfies
// startRate <= r <= endRate; the first gift in list order wins where windows touch.
struct GiftSpinInfo {
    std::string nameGift;
    std::string icon;  // art asset name
    int32_t rewardCoin = 0;
    int32_t rewardLife = 0;
    float startRate = 0.0f;
    float endRate = 0.0f;
    std::string nameType;  // empty for a plain gift, else an equipment kind's key: a random item of it
};
