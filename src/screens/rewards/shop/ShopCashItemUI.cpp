/*
 * Shows one shop item in one of three states (for sale, owned, worn) and passes buy and equip
 * clicks on to the shop functions. The row doesn't redraw itself after a click; it shows a new
 * state when Init is called again.
 */
#include "rewards/shop/ShopCashItemUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/songlist/ScreenActions.h"
#include "rewards/shop/ShopPurchase.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

void ShopCashItemUI::Init(const EquipItemInfo& item) {
    info = &item;
    const bool owned = item.IsUnlock();
    // Worn requires owned, so exactly one of the three controls below is on.
    const bool worn = owned && item.IsEquip();
    if (txtTitle)
        txtTitle->text = item.title;
    if (icon)
        icon->sprite = item.icon;
    if (txtPrice)
        txtPrice->text = GameExtend::ToMoney(item.price);
    if (btnBuy)
        btnBuy->GetGameObject().SetActive(!owned);
    if (btnEquip)
        btnEquip->GetGameObject().SetActive(owned && !worn);
    if (btnUsed)
        btnUsed->SetActive(worn);
    GetGameObject().SetActive(true);
}

void ShopCashItemUI::OnClickEquip() {
    DataManager* data = DataManager::GetInstance();
    if (info && data)
        shop::EquipItem(*info, *data);
}

void ShopCashItemUI::OnClickBuy() {
    DataManager* data = DataManager::GetInstance();
    if (!info || !data)
        return;
    // Nothing after this call reads the row's members: when a purchase also wears the item, the
    // shop panel rebuilds its list and destroys this row. An item already owned gets no message.
    switch (shop::BuyItem(*info, *data)) {
        case shop::BuyResult::Bought:
            songlist::Alert(StringDictionary::STRING_108());
            break;
        case shop::BuyResult::NotEnoughCash:
            songlist::Alert(StringDictionary::STRING_107());
            break;
        case shop::BuyResult::AlreadyOwned:
            break;
    }
}
