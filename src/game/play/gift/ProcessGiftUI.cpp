/*
 * Shows the session's gift points and handles the claim of a full gift. Enabling the panel binds
 * the storage and draws it, and each point event redraws it through UpdateProgress. GetGift first
 * asks the storage to accept the claim, then hands out a locked item or cash, and finally redraws
 * from the storage's new state.
 */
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
#include "play/hud/AlertInGame.h"
#include "text/StringDictionary.h"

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
    // The pointer is borrowed from the session, which owns the storage. It is fetched again on
    // each enable, and without a session it is null and UpdateProgress does nothing.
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
        // Restart is called on each update while a gift is due, so new points begin the pulse
        // again.
        doButtonGetGift->autoPlay = true;
        doButtonGetGift->Restart();
    }
}

void ProcessGiftUI::GetGift() {
    // The storage decides whether the claim holds. If it refuses, nothing is unlocked or paid and
    // the offer stays as it was.
    if (!giftStatus || !giftStatus->GetGift()) {
        engine::Log::Info("False");
        return;
    }
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->HideRectBanner();
    if (goRewardPnl)
        goRewardPnl->SetActive(false);
    DataManager* data = DataManager::GetInstance();
    // A null item means that there is no catalogue or that it offered no locked item. Both cases
    // pay cash.
    if (const EquipItemInfo* item = data ? data->GetRandomItemLock() : nullptr) {
        data->UnlockItemById(item->id);
        GameEventManager::OnGotGiftProcess.Invoke(item->id);
    } else {
        PayCashGift();
    }
    // The redraw reads the storage after the claim, so the offer hidden above comes back if
    // another gift is already due.
    UpdateProgress();
}

void ProcessGiftUI::PayCashGift() {
    engine::Log::Info("This player has unlock full item: the gift pays " + std::to_string(giftCash) +
                      " cash");
    if (GameManager* session = GameManager::GetInstance())
        session->AddGold(giftCash);
    if (alertInGame)
        alertInGame->ShowText(
            StringDictionary::STRING_104() + std::to_string(giftCash) + StringDictionary::STRING_102(),
            nullptr, false);
}

void ProcessGiftUI::OnGotPointGift(const int32_t&) {
    UpdateProgress();
}
