/*
 * Fills one spin card, either from a gift or from an equipment item, and skips whichever widgets
 * aren't set.
 */
#include "rewards/spin/GiftSpinUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/ShopItemInfo.h"
#include "rewards/spin/SpinGiftNames.h"
#include "text/GameExtend.h"

void GiftSpinUI::Init(const GiftSpinInfo& info) {
    rewardInfo = info;
    if (imgIcon)
        imgIcon->sprite = info.icon;
    if (txtName)
        txtName->text = GetSpinGiftName(info);
    if (txtGold)
        txtGold->text = GameExtend::ToMoney(info.rewardCoin != 0 ? info.rewardCoin : info.rewardLife);
}

// Leaves rewardInfo as it was, so a card first filled with a gift still holds that gift's data
// afterwards.
void GiftSpinUI::Init(const EquipItemInfo& info) {
    if (imgIcon)
        imgIcon->sprite = info.icon;
    if (txtName)
        txtName->text.clear();
    if (txtGold)
        txtGold->text = "x1";
}
