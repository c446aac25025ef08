#pragma once

class DataManager;
class EquipItemInfo;
class ShopItemInfo;

// Buying and equipping equipment, the same for the shop's rows, the avatar tiles and the command line.
namespace shop {

enum class BuyResult {
    Bought,         // the price taken once, the item owned and equipped
    NotEnoughCash,  // "Not enough cash": nothing changed
    AlreadyOwned,   // nothing to buy: nothing taken
};

// CheckGold: when the stored cash covers the price, takes it (unsaved: the caller's save commits it
// with the unlock) and answers true; otherwise takes nothing.
bool CheckGold(const ShopItemInfo& item);

// OnClickBuy for a locked item: logs "BUY_ITEM_SUCCESS" or "BUY_ITEM_FAIL", takes the price and
// unlocks and equips the item (UnlockAndEquip), the price and the unlock committed by one save. An
// owned item is never sold again.
BuyResult BuyItem(const EquipItemInfo& item, DataManager& data);

// Equips an owned item (EquipItemById); a locked one does nothing and answers false.
bool EquipItem(const EquipItemInfo& item, DataManager& data);

}  // namespace shop
