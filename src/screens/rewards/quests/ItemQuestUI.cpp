/*
 * Fills a quest row from its info and the stored progress, and handles its collect button. Init is
 * the single drawing path: it runs for the first display, right after a payment and again when the
 * message closes, so button and collected mark are worked out from the quest state each time.
 */
#include "rewards/quests/ItemQuestUI.h"

#include <algorithm>

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/songlist/ScreenActions.h"
#include "play/fx/SoundManager.h"
#include "rewards/RewardCash.h"
#include "rewards/quests/QuestCollect.h"
#include "rewards/quests/QuestRules.h"
#include "rewards/quests/QuestTitles.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

void ItemQuestUI::Init(const QuestInfo& quest) {
    GetGameObject().SetActive(true);
    // `quest` may be this row's own `info`, as in OnClickCollect, so the code below reads the
    // member alone.
    info = quest;
    if (txtTitle)
        txtTitle->text = GetQuestTitle(info);
    if (txtContent)
        txtContent->text = quests::GetContent(info);
    if (txtGoldReward)
        txtGoldReward->text = GameExtend::ToMoney(info.GoldReward);
    if (txtProgress)
        txtProgress->text = quests::GetProgress(info);
    if (progressFill) {
        // At least 1, so a zero count cannot divide by zero. A counter of 3 against 5 fills 0.6; 8
        // against 5 is clamped to 1.
        const float target = static_cast<float>(std::max(info.ActionCount, 1));
        progressFill->SetFillAmount(std::clamp(static_cast<float>(quests::ReadCounter(info.Type)) / target, 0.0f, 1.0f));
    }
    if (imgIcon) {
        const DataManager* data = DataManager::GetInstance();
        const EquipItemInfo* item = data ? data->GetItemById(info.idItem) : nullptr;
        imgIcon->sprite = item ? item->icon : info.icon;
    }
    const bool taken = quests::IsTakeReward(info);
    if (btnCollect)
        btnCollect->GetGameObject().SetActive(quests::IsFinish(info) && !taken);
    if (imgTaked)
        imgTaked->SetActive(taken);
}

void ItemQuestUI::OnClickCollect() {
    // CollectQuest decides afresh whether to pay, so a press does not rely on the button's state.
    // Any result but Paid ends here with a message, before the sound and the redraw.
    const quests::CollectOutcome outcome = quests::CollectQuest(info);
    if (outcome.result != quests::CollectResult::Paid) {
        songlist::Alert(StringDictionary::STRING_050());
        return;
    }
    if (SoundManager* sounds = SoundManager::GetInstance())
        sounds->OnPlaySound("coindrop");
    // The message can outlast the row, so its callback tests the handle before calling Init.
    const engine::ObjectHandle self = GetHandle();
    songlist::Alert(StringDictionary::STRING_015() + std::to_string(outcome.gold) + StringDictionary::STRING_102(),
                    [this, self] {
                        if (self.IsAlive())
                            Init(info);
                    });
    // The row shows its new state at once too: the button must not take a second press.
    Init(info);
}

void ItemQuestUI::AddGold(int32_t goldNumber) {
    reward_cash::AddUnsaved(goldNumber);
    // AddUnsaved leaves the change unsaved, so this call is what writes the new cash to storage.
    engine::PlayerPrefs::Save();
}
