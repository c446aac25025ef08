#include "play/gift/ProcessGiftUI.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/ShopItemInfo.h"
#include "play/gift/GiftStorage.h"

#include <string>

void ProcessGiftUI::Awake() {
    if (engine::ui::RectTransform* rect = imgProcess ? imgProcess->GetRectTransform() : nullptr)
        maxWidth = rect->layout.sizeDelta.x;
}

void ProcessGiftUI::OnEnable() {
    GameEventManager::OnGotPointGift.AddListener(this, &ProcessGiftUI::OnGotPointGift);
    Init();
}

void ProcessGiftUI::OnDisable() {
    GameEventManager::OnGotPointGift.RemoveListener(this, &ProcessGiftUI::OnGotPointGift);
}

void ProcessGiftUI::Init() {
    GameManager* session = GameManager::GetInstance();
    giftStatus = session ? session->giftStorage.get() : nullptr;
    UpdateProgress();
}

void ProcessGiftUI::UpdateProgress() {
    if (!giftStatus)
        return;
    if (imgProcess)
        imgProcess->GetGameObject().GetTransform().SetLocalScale({giftStatus->GetProgress(), 1.0f, 1.0f});
    if (txtCount)
        txtCount->text =
            std::to_string(giftStatus->GetCurrPoint()) + "/" + std::to_string(giftStatus->GetPointMax());
    const bool due = giftStatus->CheckGift();
    if (goRewardPnl)
        goRewardPnl->SetActive(due);
    if (due && doButtonGetGift) {
        doButtonGetGift->autoPlay = true;
        doButtonGetGift->Restart();
    }
}

void ProcessGiftUI::GetGift() {
    if (!giftStatus || !giftStatus->GetGift()) {
        engine::Log::Info("False");
        return;
    }
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->HideRectBanner();
    DataManager* data = DataManager::GetInstance();
    const EquipItemInfo* item = data ? data->GetRandomItemLock() : nullptr;
    if (!item) {
        engine::Log::Error("This player has unlock full item");
        return;
    }
    if (goRewardPnl)
        goRewardPnl->SetActive(false);
    data->UnlockItemById(item->id);
    GameEventManager::OnGotGiftProcess.Invoke(item->id);
    UpdateProgress();
}

void ProcessGiftUI::OnGotPointGift(const int32_t&) {
    UpdateProgress();
}
