#pragma once
#include <cstdint>
#include <functional>

#include "library/catalogue/RewardEntries.h"

class EquipItemInfo;

// Collecting a finished quest's reward, the same for a tap on its collect button and for the
// command line.
namespace quests {

enum class CollectResult {
    Paid,
    AlreadyTaken,  // "This reward collected", nothing paid
    NotFinished,   // the same message, nothing paid
};

struct CollectOutcome {
    CollectResult result = CollectResult::NotFinished;
    int32_t gold = 0;                     // cash paid
    const EquipItemInfo* item = nullptr;  // the item unlocked, if the quest names one
};

// Adds cash without saving (reward_cash::AddUnsaved unless a caller gives another).
using CashWriter = std::function<void(int32_t)>;

// Pays a finished, uncollected quest once: the collected flag is written first, then the cash, then
// the item's unlock flag, and one save commits the three together. A crash after the flag and before
// the save keeps none of them: the quest is still finished and uncollected, so it is paid once when
// collected again; it is never paid twice and never marked collected without its pay. Raises
// ActionEquimentItemEvent when an item was unlocked.
CollectOutcome CollectQuest(const QuestInfo& quest, const CashWriter& addCash = {});

}  // namespace quests
