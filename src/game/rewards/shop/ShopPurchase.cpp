/*
 * Guards each purchase by ownership first and price second, so an owned item never reaches the
 * cash. Equipping has only the ownership check.
 */
#include "rewards/shop/ShopPurchase.h"

#include "core/GameManager.h"
#include "library/catalogue/DataManager.h"
#include "rewards/RewardCash.h"

namespace shop {

bool CheckGold(const ShopItemInfo& item) {
    // Cash equal to the price is enough: 200 against a price of 200 leaves 0.
    if (reward_cash::Get() < item.price)
        return false;
    reward_cash::AddUnsaved(-item.price);
    return true;
}

BuyResult BuyItem(const EquipItemInfo& item, DataManager& data) {
    if (item.IsUnlock())
        return BuyResult::AlreadyOwned;
    if (!CheckGold(item)) {
        GameManager::LogAnalyticsEvent("BUY_ITEM_FAIL");
        return BuyResult::NotEnoughCash;
    }
    GameManager::LogAnalyticsEvent("BUY_ITEM_SUCCESS");
    // Must follow CheckGold, whose deduction is still unsaved at this point.
    data.UnlockAndEquip(item.id);  // its unlock saves, committing the price with it
    return BuyResult::Bought;
}

bool EquipItem(const EquipItemInfo& item, DataManager& data) {
    if (!item.IsUnlock())
        return false;
    data.EquipItemById(item.id);
    return true;
}

}  // namespace shop
