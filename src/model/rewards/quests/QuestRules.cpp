/*
 * Builds quest texts and decides completion by combining the authored quest with stored values.
 * The quest's type selects a lifetime counter, while its id selects the collected flag, so quests
 * of one type share their progress but are collected separately. Everything is read again on each
 * call.
 */
#include "rewards/quests/QuestRules.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

namespace quests {

int32_t ReadCounter(QuestType type) {
    const std::string_view key = QuestCounterKey(type);
    // An empty key marks a kind with no counter, and the settings are not read for it.
    return key.empty() ? 0 : engine::PlayerPrefs::GetInt(key, 0);
}

std::string GetContent(const QuestInfo& quest) {
    const std::string amount = GameExtend::ToMoney(quest.ActionCount);
    switch (quest.Type) {
        case QuestType::Combo:
            return StringDictionary::STRING_010() + amount + StringDictionary::STRING_011;
        case QuestType::Point:
            return StringDictionary::STRING_010() + amount + StringDictionary::STRING_012();
        case QuestType::PlayFinishSong:
            return StringDictionary::STRING_013() + amount + StringDictionary::STRING_014();
        case QuestType::CollectSong:
            return StringDictionary::STRING_015() + amount + StringDictionary::STRING_014();
        case QuestType::SlideNode:
            return StringDictionary::STRING_016() + amount + StringDictionary::STRING_017();
        case QuestType::MissNode:
            return StringDictionary::STRING_018() + amount + StringDictionary::STRING_017();
        case QuestType::PVP:
            return StringDictionary::STRING_022() + amount + StringDictionary::STRING_023();
        case QuestType::ChampionLeague:
            return StringDictionary::STRING_022() + amount + StringDictionary::STRING_024();
        // Has no line of its own, so it leaves the switch and gets the fallback text below.
        case QuestType::Delete:
            break;
    }
    return StringDictionary::STRING_019();
}

std::string GetProgress(const QuestInfo& quest) {
    if (QuestCounterKey(quest.Type).empty())
        return "0 / 0";
    // The counter is not capped at the target: 45 counted toward 30 reads "45 / 30".
    return std::to_string(ReadCounter(quest.Type)) + " / " + std::to_string(quest.ActionCount);
}

bool IsFinish(const QuestInfo& quest) {
    // Needed because ReadCounter gives 0 for such a kind, which would otherwise finish a quest
    // whose target is 0 or less.
    if (QuestCounterKey(quest.Type).empty())
        return false;
    // Reaching the target exactly is enough: 30 of 30 is finished.
    return ReadCounter(quest.Type) >= quest.ActionCount;
}

bool IsTakeReward(const QuestInfo& quest) {
    return engine::PlayerPrefs::GetInt(QuestTakedKey(quest.id), 0) == 1;
}

void SetTakeReward(const QuestInfo& quest, bool taken) {
    engine::PlayerPrefs::SetInt(QuestTakedKey(quest.id), taken ? 1 : 0);
    engine::PlayerPrefs::Save();
}

int32_t CountCollectable(std::span<const QuestInfo> quests) {
    int32_t count = 0;
    // Each quest is tested against the stored settings, so the count reflects a flag as soon as
    // SetTakeReward has written it.
    for (const QuestInfo& quest : quests)
        if (IsCollectable(quest))
            ++count;
    return count;
}

}  // namespace quests
