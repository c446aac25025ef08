/*
 * Fills a column with one row per catalogue quest when the panel is enabled and destroys those
 * rows when it is disabled. Init clears before it builds, so calling it again while the panel is
 * open replaces the rows instead of doubling them.
 */
#include "rewards/quests/QuestUIPnl.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "library/catalogue/DataManager.h"
#include "rewards/quests/ItemQuestUI.h"
#include "rewards/ui/RewardRows.h"

void QuestUIPnl::OnEnable() {
    Init();
}

void QuestUIPnl::OnDisable() {
    Clear();
}

void QuestUIPnl::Init() {
    Clear();
    ShowQuests();
}

void QuestUIPnl::ShowQuests() {
    const DataManager* data = DataManager::GetInstance();
    if (!data)
        return;
    const std::vector<QuestInfo>& quests = data->GetGameData().quests;
    for (size_t i = 0; i < quests.size(); ++i) {
        // Each row hangs below the last: at a pitch of 104, index 2 sits at y = -208. The position
        // follows the index, so a row that can't be made leaves a gap.
        engine::GameObject* row = reward_rows::MakeRow(prefabItem, tfParen, {0, -rowPitch * static_cast<float>(i)});
        if (!row)
            continue;
        if (auto* ui = row->GetComponent<ItemQuestUI>())
            ui->Init(quests[i]);
        else
            engine::Log::Error("QuestUIPnl: the row template has no ItemQuestUI");
    }
    reward_rows::SetContentHeight(tfParen, static_cast<int>(quests.size()), rowPitch);
}

void QuestUIPnl::Clear() {
    reward_rows::ClearRows(tfParen);
}
