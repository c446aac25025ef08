#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "library/catalogue/RewardEntries.h"

// What a quest says and how far the player is, from its authored record and the lifetime counters
// in the stored settings (each quest kind reads one counter; counters only grow).
namespace quests {

// The counter of the quest's kind; 0 for a kind that has none.
int32_t ReadCounter(QuestType type);

// The quest line: the kind's prefix, the target as money and the kind's suffix ("Achieve 30 Combo");
// STRING_019 for a kind that has no line.
std::string GetContent(const QuestInfo& quest);

// The counter, " / ", the target, both in plain decimal; "0 / 0" for a kind without a counter.
std::string GetProgress(const QuestInfo& quest);

// The counter has reached the target; never for a kind without a counter.
bool IsFinish(const QuestInfo& quest);

// The collected flag, "questtaked" + id.
bool IsTakeReward(const QuestInfo& quest);
// Writes the collected flag and saves at once.
void SetTakeReward(const QuestInfo& quest, bool taken);

// Finished and not yet collected: the collect button shows.
inline bool IsCollectable(const QuestInfo& quest) {
    return IsFinish(quest) && !IsTakeReward(quest);
}

// How many quests are finished and not collected (the quest mark of the top bar).
int32_t CountCollectable(std::span<const QuestInfo> quests);

}  // namespace quests
