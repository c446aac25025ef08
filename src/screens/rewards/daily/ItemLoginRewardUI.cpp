/*
 * Draws one day's entry and takes part in choosing a day. A press raises a shared event carrying
 * the entry's id, and every enabled row compares that id with its own, so the highlight moves
 * without the rows knowing each other.
 */
#include "rewards/daily/ItemLoginRewardUI.h"

#include "core/GameEventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "rewards/daily/DailyCycle.h"

void ItemLoginRewardUI::OnEnable() {
    GameEventManager::ClickItemDailyRewardEvent.AddListener(this, &ItemLoginRewardUI::OnClickItem);
}

void ItemLoginRewardUI::OnDisable() {
    // Paired with OnEnable, so a disabled row stops reacting and enabling it again does not
    // subscribe it twice.
    GameEventManager::ClickItemDailyRewardEvent.RemoveListener(this, &ItemLoginRewardUI::OnClickItem);
}

void ItemLoginRewardUI::Init(const ItemLoginRewardInfo& info, bool isHighLight, bool isValid) {
    // The row keeps its own copy, since the click and take handlers need the id after Init
    // returns.
    itemInfo = info;
    if (txtTitle)
        txtTitle->text = daily::GetTitle(info);
    if (txtNumber)
        txtNumber->text = daily::GetNumberText(info);
    if (imgIcon) {
        // An entry shows the icon of the catalogue item that shares its id, if there is one.
        const DataManager* data = DataManager::GetInstance();
        const EquipItemInfo* item = data ? data->GetItemById(info.id) : nullptr;
        // With no catalogue or no matching item, the entry's own icon is used.
        imgIcon->sprite = item ? item->icon : info.icon;
    }
    if (btnMine)
        btnMine->interactable = isValid;
    if (goPicked)
        goPicked->SetActive(daily::IsTaked(info));
    OnHighLightItem(isHighLight);
}

void ItemLoginRewardUI::OnHighLightItem(bool isHighLight) {
    if (goHighLight)
        goHighLight->SetActive(isHighLight);
}

void ItemLoginRewardUI::OnClickThis() {
    GameEventManager::ClickItemDailyRewardEvent.Invoke(itemInfo.id);
}

void ItemLoginRewardUI::OnClickItem(const int32_t& id) {
    OnHighLightItem(id == itemInfo.id);
}

void ItemLoginRewardUI::OnTakeItem(int32_t idItem) {
    if (idItem == itemInfo.id && goPicked)
        goPicked->SetActive(true);
}
