/*
 * Answers two separate questions from the stored settings: whether a new day allows a collection,
 * and which entry comes next. The date and the entry flags are independent, so writing one never
 * updates the other, and each write is saved on its own.
 */
#include "rewards/daily/DailyCycle.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/days/RewardDay.h"
#include "rewards/ui/RewardCaptions.h"
#include "text/GameExtend.h"

namespace daily {

bool IsAvailableBonus() {
    return reward_day::IsNewDay(engine::PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN, reward_day::kNever),
                                reward_day::Today());
}

void MarkTakenToday() {
    engine::PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, reward_day::ToStoredDay(reward_day::Today()));
    engine::PlayerPrefs::Save();
}

bool IsTaked(const ItemLoginRewardInfo& entry) {
    // Only a stored 1 means collected; a missing flag reads as 0.
    return engine::PlayerPrefs::GetInt(DailyRewardTakedKey(entry.id), 0) == 1;
}

void SetTaked(const ItemLoginRewardInfo& entry, bool taken) {
    engine::PlayerPrefs::SetInt(DailyRewardTakedKey(entry.id), taken ? 1 : 0);
    engine::PlayerPrefs::Save();
}

const ItemLoginRewardInfo* FindDueEntry(std::span<const ItemLoginRewardInfo> entries) {
    for (const ItemLoginRewardInfo& entry : entries)
        if (!IsTaked(entry))
            return &entry;
    return nullptr;
}

std::string GetTitle(const ItemLoginRewardInfo& entry) {
    return GetDayCaption(static_cast<int>(entry.day));
}

std::string GetNumberText(const ItemLoginRewardInfo& entry) {
    return entry.number <= 0 ? "1" : GameExtend::ToMoney(entry.number);
}

bool IsLastEntry(std::span<const ItemLoginRewardInfo> entries, const ItemLoginRewardInfo& entry) {
    // Compares addresses, not contents, so `entry` must refer to an element of this same list. A
    // copy of the last entry gives false.
    return !entries.empty() && &entries.back() == &entry;
}

}  // namespace daily
