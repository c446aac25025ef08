/*
 * Builds the daily grid and pays the chosen entry. Init picks the first uncollected entry into
 * selectedItem when a reward is available; a row's click event can change that choice. Both
 * collect buttons lead to OnCollectItemSuccess, directly at rate 1 or after a video at rate 2,
 * which pays, reports, rebuilds the rows and hides the panel. The rows live only while the panel
 * is enabled.
 */
#include "rewards/daily/LoginRewardUI.h"

#include <string>

#include "core/GameEventManager.h"
#include "core/ads/AdsManager.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "library/catalogue/DataManager.h"
#include "library/songlist/ScreenActions.h"
#include "rewards/daily/DailyCycle.h"
#include "rewards/daily/DailyPayout.h"
#include "rewards/daily/ItemLoginRewardUI.h"
#include "rewards/ui/RewardRows.h"
#include "text/StringDictionary.h"

namespace {

// Returns a view and not a copy: selectedItem points into this same list, so it holds only while
// the catalogue keeps the list in place. Without a catalogue the view is empty and no rows are
// made.
std::span<const ItemLoginRewardInfo> Entries() {
    const DataManager* data = DataManager::GetInstance();
    if (!data)
        return {};
    return data->GetGameData().itemsLogin;
}

}  // namespace

bool LoginRewardUI::IsAvailableBonus() const {
    return daily::IsAvailableBonus();
}

void LoginRewardUI::OnEnable() {
    if (tfMain) {
        // Stops a pop still running from the last opening, which would otherwise compete with the
        // new one for the scale.
        engine::tween::Kill(*tfMain);
        tfMain->SetLocalScale({0.2f, 0.2f, 0.2f});
        engine::tween::Scale(*tfMain, 1.0f, kPopSeconds);
    }
    Init();
    GameEventManager::ClickItemDailyRewardEvent.AddListener(this, &LoginRewardUI::OnClickItem);
}

void LoginRewardUI::OnDisable() {
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    GameEventManager::ClickItemDailyRewardEvent.RemoveListener(this, &LoginRewardUI::OnClickItem);
    Clear();
}

void LoginRewardUI::Init() {
    const bool available = IsAvailableBonus();
    AdsManager* ads = AdsManager::GetInstance();
    if (btnX2)
        btnX2->interactable = available && ads && ads->CheckVideoReward();
    if (btnCollect)
        btnCollect->interactable = available;
    // Must be cleared before the loop, because `due` below tests it to find the first match; a
    // stale pointer would leave no day highlighted.
    selectedItem = nullptr;
    const std::span<const ItemLoginRewardInfo> entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ItemLoginRewardInfo& entry = entries[i];
        const bool firstRow = static_cast<int>(i) < kFirstRowCount;
        // Columns restart on the second row: index 5 gives 5 - 4 = 1, so at the default pitch of
        // 150 the cell sits at x = 150.
        const int column = firstRow ? static_cast<int>(i) : static_cast<int>(i) - kFirstRowCount;
        engine::GameObject* row =
            reward_rows::MakeRow(prefabItem, firstRow ? tfParen : tfParen2, {rowPitch * static_cast<float>(column), 0});
        auto* ui = row ? row->GetComponent<ItemLoginRewardUI>() : nullptr;
        if (!ui) {
            engine::Log::Error("LoginRewardUI: the row template has no ItemLoginRewardUI");
            continue;
        }
        // At most one entry is due. With entries 0 and 1 collected, entry 2 is chosen and later
        // ones fail the !selectedItem test. When nothing is available no entry is due and every
        // row's button is off.
        const bool due = available && !selectedItem && !daily::IsTaked(entry);
        if (due)
            selectedItem = &entry;
        ui->Init(entry, due, due);
    }
}

void LoginRewardUI::Clear() {
    reward_rows::ClearRows(tfParen);
    reward_rows::ClearRows(tfParen2);
}

void LoginRewardUI::ReloadItems() {
    // Init only adds rows, so the old ones must be cleared first or the grid would be doubled.
    Clear();
    Init();
}

const ItemLoginRewardInfo* LoginRewardUI::FindItem(int32_t id) const {
    for (const ItemLoginRewardInfo& entry : Entries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void LoginRewardUI::OnClickItem(const int32_t& id) {
    // An id not in the list gives null, after which both ways of collecting pay nothing.
    selectedItem = FindItem(id);
}

void LoginRewardUI::OnClickCollect() {
    if (IsAvailableBonus())
        OnCollectItemSuccess(1);
    else
        songlist::Alert(StringDictionary::STRING_105());
}

void LoginRewardUI::OnClickCollectBonus() {
    if (!IsAvailableBonus()) {
        songlist::Alert(StringDictionary::STRING_105());
        return;
    }
    // Tested before the video starts, so the player does not watch one with no entry to pay.
    if (!selectedItem)
        return;
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowVideoRewardTo(this, &LoginRewardUI::OnCollectBonusSuccess);
}

void LoginRewardUI::OnCollectBonusSuccess() {
    OnCollectItemSuccess(2);
}

// `rate` is passed to the payout: 1 for a plain collect, 2 after a video. Both guards come before
// any payment, so a repeated or late call changes nothing.
void LoginRewardUI::OnCollectItemSuccess(int32_t rate) {
    if (!selectedItem)
        return;
    // A video that completes after the day's reward was taken some other way pays nothing more.
    if (!IsAvailableBonus())
        return;
    DataManager* data = DataManager::GetInstance();
    const daily::Payout payout = daily::PayDailyReward(Entries(), *selectedItem, rate, data);
    // A cash entry reports the amount actually paid; an item entry shows the unlock dialog with
    // one or two icons. Only the first two items are shown, and an empty payout opens no dialog.
    if (!selectedItem->haveItem) {
        songlist::Alert(StringDictionary::STRING_104() + std::to_string(payout.gold) + StringDictionary::STRING_102());
    } else if (AlertUIPanel* dialog = AlertUIPanel::GetInstance()) {
        if (payout.items.size() >= 2) {
            dialog->ShowAlertUnlock(payout.items[0]->title + " & " + payout.items[1]->title, nullptr,
                                    payout.items[0]->icon, payout.items[1]->icon, false, "white");
        } else if (payout.items.size() == 1) {
            dialog->ShowAlertUnlock(payout.items[0]->title, nullptr, payout.items[0]->icon, false, "white");
        }
    }
    // Init resets selectedItem, so every use of the paid entry has to come before this line.
    ReloadItems();
    Hide();
}

bool LoginRewardUI::IsLastItemRound() const {
    const std::span<const ItemLoginRewardInfo> entries = Entries();
    return selectedItem && daily::IsLastEntry(entries, *selectedItem);
}

void LoginRewardUI::ResetPicked() {
    for (const ItemLoginRewardInfo& entry : Entries()) daily::SetTaked(entry, false);
}

// Acts on the current selectedItem: with none selected, or one that is not the last entry, the
// collected marks stay as they are.
void LoginRewardUI::CheckResetRound() {
    if (IsLastItemRound())
        ResetPicked();
}
