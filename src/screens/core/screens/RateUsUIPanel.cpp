/*
 * Switches between two parts of the prompt, the reward and the rate button, by a collection count
 * kept in the preferences. While the count is below kMaxRewards, OnEnable shows the reward and
 * sets currReward; ClickGetReward pays that amount, raises the stored count and brings in the rate
 * part after a delay. RateNow records the press and opens the store page without touching the
 * count.
 */
#include "core/screens/RateUsUIPanel.h"

#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/StorePage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Coroutines.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "library/home/HomeCaptions.h"
#include "library/songlist/ScreenActions.h"
#include "text/GameExtend.h"

namespace {

int32_t RewardCount() {
    return engine::PlayerPrefs::GetInt(StoredKey::KEY_COUNT_REWARD, 0);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The object may be destroyed during the wait, so the handle is checked before the raw pointer is
// used.
engine::Routine ShowRateAfter(engine::GameObject* goRate, engine::ObjectHandle guard, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (guard.IsAlive())
        goRate->SetActive(true);
}

}  // namespace

bool RateUsUIPanel::AvailableReward() const {
    return RewardCount() < kMaxRewards;
}

void RateUsUIPanel::OnEnable() {
    if (!AvailableReward()) {
        SetShown(goReward, false);
        SetShown(goRate, true);
        return;
    }
    SetShown(goReward, true);
    SetShown(goRate, false);
    // A count of 0 offers rewardCash1 and a count of 1 rewardCash2: by default 500, then 1000.
    currReward = RewardCount() == 0 ? rewardCash1 : rewardCash2;
    if (txtCash)
        txtCash->text = GameExtend::ToMoney(currReward);  // shown so the player sees the offer
}

void RateUsUIPanel::ClickGetReward() {
    // A second press before the reward part hides must not pay twice.
    if (!AvailableReward() || (goReward && !goReward->IsActiveSelf()))
        return;
    if (GameManager* session = GameManager::GetInstance())
        session->AddGold(currReward);
    engine::PlayerPrefs::SetInt(StoredKey::KEY_COUNT_REWARD, RewardCount() + 1);
    engine::PlayerPrefs::Save();
    if (goParticle) {
        goParticle->GetGameObject().SetActive(true);
        goParticle->Play();
    }
    // Hiding this part is also what makes the check at the top refuse another press.
    SetShown(goReward, false);
    if (goRate)
        engine::StartCoroutine(*this, ShowRateAfter(goRate, goRate->GetHandle(), kRateDelaySeconds));
}

void RateUsUIPanel::RateNow() {
    GameManager::LogAnalyticsEvent("USER_RATE");
    // Recorded for the press itself, whether or not a store page opens below.
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_RATE_GAME, 1);
    engine::PlayerPrefs::Save();
    Hide();
    // The press always answers: the browser opening, or why there is no page to open.
    songlist::Alert(GetHomeCaption(store_page::Open() ? HomeCaption::StoreOpened : HomeCaption::NoStoreAddress));
}

void RateUsUIPanel::GoRatePanel() {
    SetShown(goReward, false);
    SetShown(goRate, true);
}
