/*
 * Checks that a quest is uncollected and finished, then writes its flag, cash and item unlock in
 * memory and commits them with one save. A refused quest returns before anything is written.
 */
#include "rewards/quests/QuestCollect.h"

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/DataManager.h"
#include "rewards/RewardCash.h"
#include "rewards/quests/QuestRules.h"

namespace quests {

CollectOutcome CollectQuest(const QuestInfo& quest, const CashWriter& addCash) {
    CollectOutcome outcome;
    if (IsTakeReward(quest)) {
        outcome.result = CollectResult::AlreadyTaken;
        return outcome;
    }
    if (!IsFinish(quest)) {
        outcome.result = CollectResult::NotFinished;
        return outcome;
    }
    // Flag first: whatever happens after it, the quest cannot pay again.
    engine::PlayerPrefs::SetInt(QuestTakedKey(quest.id), 1);
    // A writer passed in must not save by itself, or the flag and cash would be committed ahead of
    // the item's unlock.
    if (addCash)
        addCash(quest.GoldReward);
    else
        reward_cash::AddUnsaved(quest.GoldReward);
    const DataManager* data = DataManager::GetInstance();
    const EquipItemInfo* item = data ? data->GetItemById(quest.idItem) : nullptr;
    // Without a data manager or a matching item the quest still pays its cash, and no item event
    // follows.
    if (item)
        engine::PlayerPrefs::SetInt(item->GetUnlockKey(), 1);
    engine::PlayerPrefs::Save();

    outcome.result = CollectResult::Paid;
    outcome.gold = quest.GoldReward;
    outcome.item = item;
    // Raised after the save, so listeners see the item as unlocked.
    if (item)
        GameEventManager::ActionEquimentItemEvent.Invoke();
    return outcome;
}

}  // namespace quests
