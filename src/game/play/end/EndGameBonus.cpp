/*
 * Pays the slice bonus as gold and offers a video that raises it. Init makes the first payment and
 * decides whether the button shows, OnClickUpBonus requests the video, and OnVideoRewardSuccess
 * pays the rest.
 */
#include "play/end/EndGameBonus.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/end/EndRules.h"
#include "text/GameExtend.h"

void EndGameBonus::Init(int32_t /*numStar*/) {
    GetGameObject().SetActive(true);
    GameManager* session = GameManager::GetInstance();
    // currBonus is kept from the first call, so a later showing repeats the same amount without
    // paying. Without a session the bonus stays 0 and still counts as paid.
    if (!paid_) {
        currBonus = session ? session->numberGoldRewardSlice : 0;
        paid_ = true;
        if (session)
            session->AddGold(currBonus);
    }
    if (txtCashBonus)
        txtCashBonus->text = GameExtend::ToMoney(currBonus);
    if (txtRate)
        txtRate->text = "X " + std::to_string(rateBonus);
    AdsManager* ads = AdsManager::GetInstance();
    if (UpBonus)
        UpBonus->GetGameObject().SetActive(!videoPaid_ && ads && ads->CheckVideoReward());
}

void EndGameBonus::OnClickUpBonus() {
    AdsManager* ads = AdsManager::GetInstance();
    if (videoPaid_ || !ads || !ads->CheckVideoReward())
        return;
    ads->ShowVideoRewardTo(this, &EndGameBonus::OnVideoRewardSuccess);
}

void EndGameBonus::OnVideoRewardSuccess() {
    // Removed before the videoPaid_ check, so a repeated answer unhooks the listener too.
    GameEventManager::OnRewardVideoSuccessEvent.RemoveListener(this, &EndGameBonus::OnVideoRewardSuccess);
    if (videoPaid_)
        return;
    videoPaid_ = true;
    if (UpBonus)
        UpBonus->GetGameObject().SetActive(false);
    // The plain bonus is already paid: 40 at rate 3 shows 120 and adds 80.
    const endgame::BonusVideoPayout payout = endgame::GetBonusVideoPayout(currBonus, rateBonus);
    if (txtCashBonus)
        txtCashBonus->text = GameExtend::ToMoney(payout.shown);
    if (GameManager* session = GameManager::GetInstance())
        session->AddGold(payout.extra);
}
