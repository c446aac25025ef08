/*
 * Draws one avatar tile from a catalogue entry and handles a touch on it. The tile keeps a pointer
 * to the entry, not a copy, so the entry must outlive it.
 */
#include "rewards/shop/AvatarItemUI.h"

#include "core/ads/AdsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/catalogue/DataManager.h"
#include "rewards/shop/ShopPurchase.h"

void AvatarItemUI::Init(const AvatarItemInfo& avatar) {
    info = &avatar;
    const bool owned = avatar.IsUnlock();
    if (icon) {
        icon->sprite = avatar.icon;
        icon->color.a = owned ? 1.0f : opacityLock;
    }
    if (goLock)
        goLock->SetActive(!owned);
    if (goUsed)
        goUsed->SetActive(owned && avatar.IsEquip());
    GetGameObject().SetActive(true);
}

void AvatarItemUI::OnSelectAvatar() {
    DataManager* data = DataManager::GetInstance();
    if (!info || !data || !info->IsUnlock())
        return;
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowInterstital();
    // Equipping comes last: the avatar panel rebuilds its tiles on an equip, this one included.
    shop::EquipItem(*info, *data);
}
