/*
 * Shows one tab of equipment at a time as a left-to-right list, and keeps the cash label current
 * by polling the stored value. Everything turns on currIndex: the open-shop event sets it,
 * OnEnable opens that tab, and an equip event reopens it so that the rows show their new state.
 * The lists come from the catalogue, which must outlive the rows pointing into it.
 */
#include "rewards/shop/ShopUIPanel.h"

#include <algorithm>
#include <vector>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "rewards/shop/ShopCashItemUI.h"
#include "rewards/ui/RewardRows.h"
#include "text/GameExtend.h"

namespace {

// The items of one kind sorted by id.
template <class Item>
std::vector<const EquipItemInfo*> SortedById(const std::vector<Item>& items) {
    std::vector<const EquipItemInfo*> sorted;
    for (const Item& item : items) sorted.push_back(&item);
    // Sorts pointers, leaving the catalogue's own order alone; items with equal ids keep their
    // catalogue order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const EquipItemInfo* a, const EquipItemInfo* b) { return a->id < b->id; });
    return sorted;
}

}  // namespace

ShopUIPanel::ShopUIPanel() {
    // From its creation, hidden or not, for the rest of its life: the home screen names the tab just
    // before it opens the shop, which may be the shop's first show.
    GameEventManager::OnOpenShopEvent.AddListener(this, &ShopUIPanel::OnOpenShop);
}

// Stores the tab without building anything, as the panel may still be hidden; OnEnable reads the
// value later.
void ShopUIPanel::OnOpenShop(const int32_t& index) {
    currIndex = index;
}

void ShopUIPanel::OnEnable() {
    GameEventManager::ActionEquimentItemEvent.AddListener(this, &ShopUIPanel::OnActionEquipment);
    OpenList(currIndex);
    RefreshGold();
}

void ShopUIPanel::OnDisable() {
    // Removed while hidden, so an equip made on another screen doesn't fill a closed shop. The
    // open-shop listener stays.
    GameEventManager::ActionEquimentItemEvent.RemoveListener(this, &ShopUIPanel::OnActionEquipment);
    Clear();
}

void ShopUIPanel::Update() {
    // With timeDelta at 0.5 the stored cash is read about twice a second instead of every frame,
    // so a purchase can take that long to show.
    if (engine::Time::GetTime() - currTime > timeDelta)
        RefreshGold();
}

void ShopUIPanel::RefreshGold() {
    // Restarts the wait on every refresh, including the one from OnEnable.
    currTime = engine::Time::GetTime();
    if (txtGold)
        txtGold->text = GameExtend::ToMoney(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0));
}

void ShopUIPanel::ShowTabMark() {
    // Switches every mark on each call, so the previous tab's mark goes off as the new one comes
    // on. An index outside the four tabs turns all of them off.
    const std::pair<engine::GameObject*, int32_t> marks[] = {
        {goFingerTrail, kTabFingerTrail}, {goSkinA, kTabNodeSkin}, {goTheme, kTabTheme}, {goSlashSound, kTabSlashSound}};
    for (const auto& [mark, tab] : marks)
        if (mark)
            mark->SetActive(tab == currIndex);
}

void ShopUIPanel::OpenList(int32_t id) {
    Clear();
    // Must be set before ShowTabMark, which compares against it.
    currIndex = id;
    ShowTabMark();
    switch (id) {
        case kTabFingerTrail:
            OpenFingerTrailShop();
            break;
        case kTabNodeSkin:
            OpenSkinNodeShop();
            break;
        case kTabTheme:
            OpenThemeShop();
            break;
        case kTabSlashSound:
            OpenSoundSliceShop();
            break;
        // An unknown tab shows an empty list, since Clear has already run.
        default:
            break;
    }
}

void ShopUIPanel::OpenFingerTrailShop() {
    if (const DataManager* data = DataManager::GetInstance())
        SetupCashItem(SortedById(data->GetListFingerTrail()));
}

void ShopUIPanel::OpenSkinNodeShop() {
    if (const DataManager* data = DataManager::GetInstance())
        SetupCashItem(SortedById(data->GetListSkinNode()));
}

void ShopUIPanel::OpenThemeShop() {
    if (const DataManager* data = DataManager::GetInstance())
        SetupCashItem(SortedById(data->GetListTheme()));
}

void ShopUIPanel::OpenSoundSliceShop() {
    if (const DataManager* data = DataManager::GetInstance())
        SetupCashItem(SortedById(data->GetListSoundSlice()));
}

// The pointer list is needed only during this call: the callers pass a temporary, and each row
// receives the catalogue item itself. Items run to the right, so at a pitch of 220 index 3 sits at
// x = 660.
void ShopUIPanel::SetupCashItem(std::span<const EquipItemInfo* const> items) {
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* row = reward_rows::MakeRow(prefabCashItem, listParent, {rowPitch * static_cast<float>(i), 0});
        if (auto* ui = row ? row->GetComponent<ShopCashItemUI>() : nullptr)
            ui->Init(*items[i]);
        else
            engine::Log::Error("ShopUIPanel: the row template has no ShopCashItemUI");
    }
}

void ShopUIPanel::Clear() {
    reward_rows::ClearRows(listParent);
}

void ShopUIPanel::OnActionEquipment() {
    OpenList(currIndex);
}
