#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "library/catalogue/RewardEntries.h"

// The daily login cycle, apart from its panel: whether today's reward is still to take, which entry
// is due, and the entries' collected flags ("keyDailyRewardTaked" + id).
namespace daily {

// LAST_DAY_LOGIN holds the local date of the last collection (see reward_day); today's reward is
// available when a new day has begun since then.
bool IsAvailableBonus();
// Marks today's reward taken: stores today's date. Saves.
void MarkTakenToday();

bool IsTaked(const ItemLoginRewardInfo& entry);
// Writes the entry's collected flag and saves at once.
void SetTaked(const ItemLoginRewardInfo& entry, bool taken);

// The first entry not yet collected, in list order; null when every entry is (a cycle is reset when
// its last entry is collected, so that happens only in a store edited by hand).
const ItemLoginRewardInfo* FindDueEntry(std::span<const ItemLoginRewardInfo> entries);

// The entry's title in the current language: its day's number ("Day 3").
std::string GetTitle(const ItemLoginRewardInfo& entry);
// The amount a row shows: "1" when the number is 0 or less, else the number as money.
std::string GetNumberText(const ItemLoginRewardInfo& entry);

// The entry is the last of the cycle.
bool IsLastEntry(std::span<const ItemLoginRewardInfo> entries, const ItemLoginRewardInfo& entry);

}  // namespace daily
