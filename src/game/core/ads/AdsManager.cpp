/*
 * Puts the game's rules in front of the advertising client. Requests do nothing without a client,
 * and interstitials and the banner also depend on the player's total stars. A video or
 * interstitial that is not ready is loaded for a later request instead of being waited for. While
 * the component is enabled, the client's two video notifications are passed on to the game's event
 * hub.
 */
#include "core/ads/AdsManager.h"

#include "core/GameManager.h"
#include "core/ads/AdsClient.h"
#include "engine/scene/GameObject.h"

void AdsManager::Awake() {
    if (!ClaimInstance(/*persistent=*/true))
        return;
    // Comes before the first loads, which Start asks for.
    if (client_ && !client_->IsInitialised())
        client_->Initialise();
}

void AdsManager::Start() {
    if (!client_)
        return;
    client_->LoadRewardedVideo();
    client_->LoadInterstitial();
}

void AdsManager::OnEnable() {
    if (!client_)
        return;
    client_->rewardedVideoCompleted.AddListener(this, &AdsManager::OnVideoCompleted);
    client_->rewardedVideoSkipped.AddListener(this, &AdsManager::OnVideoSkipped);
}

void AdsManager::OnDisable() {
    if (!client_)
        return;
    // Nothing to do when a listener is already gone.
    client_->rewardedVideoCompleted.RemoveListener(this, &AdsManager::OnVideoCompleted);
    client_->rewardedVideoSkipped.RemoveListener(this, &AdsManager::OnVideoSkipped);
}

bool AdsManager::CheckVideoReward() {
    if (!client_)
        return false;
    if (client_->IsRewardedVideoReady())
        return true;
    client_->LoadRewardedVideo();
    return false;
}

void AdsManager::ShowVideoReward() {
    if (!client_)
        return;
    if (client_->IsRewardedVideoReady())
        client_->ShowRewardedVideo();
    else
        client_->LoadRewardedVideo();
}

void AdsManager::ShowInterstital() {
    // The limit itself is not enough: with AdsLv at 999, a player needs 1000 stars. Up to the
    // limit nothing is loaded either.
    if (!client_ || GetPlayerTotalStar() <= AdsLv)
        return;
    if (client_->IsInterstitialReady())
        client_->ShowInterstitial();
    else
        client_->LoadInterstitial();
}

void AdsManager::ShowRectBanner() {
    if (!client_ || GetPlayerTotalStar() <= kRectBannerStars || !client_->IsBannerSupported())
        return;
    client_->ShowCenterBanner();
}

// Stars are not checked here, so a banner already up can be taken down whatever the total is.
void AdsManager::HideRectBanner() {
    if (client_)
        client_->HideBanner();
}

int32_t AdsManager::GetPlayerTotalStar() {
    GameManager* session = GameManager::GetInstance();
    // No session or no player info counts as 0 stars, which is below both default limits.
    return session && session->playerInfo ? session->playerInfo->GetTotalStar() : 0;
}

void AdsManager::OnVideoCompleted() {
    // The reward goes to whoever listens when the video ends, not to whoever listened when it was
    // asked for.
    GameEventManager::OnRewardVideoSuccessEvent.Invoke();
}

void AdsManager::OnVideoSkipped() {
    GameEventManager::OnRewardVideoSkippedEvent.Invoke();
}
