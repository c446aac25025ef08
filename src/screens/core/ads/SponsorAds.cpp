/*
 * Runs the video, interstitial and banner cards as small state machines on timers. For the first
 * two, a load starts a countdown, Update turns its end into a ready flag, showing uses that flag
 * up, and closing starts the next load. A negative time left means that no load is under way.
 */
#include "core/ads/SponsorAds.h"

#include "core/PrefsKey.h"
#include "core/ads/SponsorCardView.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

SponsorAds::SponsorAds() = default;
SponsorAds::~SponsorAds() = default;

bool SponsorAds::IsVideoSwitchedOff() {
    return engine::PlayerPrefs::GetInt(PrefsKey::ADS_VIDEO_OFF, 0) == 1;
}

// The setting is read on each call, so switching videos off also blocks one that is already
// loaded.
bool SponsorAds::IsRewardedVideoReady() const {
    return videoReady_ && !IsVideoSwitchedOff();
}

void SponsorAds::LoadRewardedVideo() {
    // Does nothing when a video is ready, loading or playing, so repeated calls cannot restart the
    // countdown.
    if (videoReady_ || videoLoadLeft_ >= 0.0f || video_.IsRunning())
        return;
    if (IsVideoSwitchedOff()) {
        engine::Log::Info("Rewarded video: none available (switched off in the stored settings)");
        return;
    }
    videoLoadLeft_ = kLoadSeconds;
}

void SponsorAds::ShowRewardedVideo() {
    if (!IsRewardedVideoReady() || video_.IsRunning())
        return;
    videoReady_ = false;
    video_.Start(kVideoSeconds);
    GetView().ShowVideo(video_);
}

void SponsorAds::CloseVideo() {
    if (!video_.IsRunning())
        return;
    // Closing comes before the reload, which refuses to start while a video is running. The events
    // come last, so their listeners find the card hidden and the next load already requested.
    SponsorCountdown::Outcome outcome = video_.Close();
    GetView().HideVideo();
    LoadRewardedVideo();  // the next one, as the service's clients do after each show
    if (outcome == SponsorCountdown::Outcome::Completed)
        rewardedVideoCompleted.Invoke();
    else
        rewardedVideoSkipped.Invoke();
}

void SponsorAds::LoadInterstitial() {
    if (interstitialReady_ || interstitialLoadLeft_ >= 0.0f || interstitialShown_)
        return;
    interstitialLoadLeft_ = kLoadSeconds;
}

void SponsorAds::ShowInterstitial() {
    if (!interstitialReady_ || interstitialShown_)
        return;
    interstitialReady_ = false;
    interstitialShown_ = true;
    GetView().ShowInterstitial();
}

void SponsorAds::CloseInterstitial() {
    if (!interstitialShown_)
        return;
    // Cleared before LoadInterstitial, which returns at once while the card is shown.
    interstitialShown_ = false;
    GetView().HideInterstitial();
    LoadInterstitial();
}

void SponsorAds::ShowCenterBanner() {
    bannerShown_ = true;
    GetView().ShowBanner();
}

void SponsorAds::HideBanner() {
    if (!bannerShown_)
        return;
    bannerShown_ = false;
    GetView().HideBanner();
}

// Real time throughout: cards run while the game is paused.
void SponsorAds::Update() {
    const float dt = engine::Time::GetUnscaledDeltaTime();
    // The first test skips idle timers; the second succeeds only in the frame that crosses below
    // zero, so readiness is set once per load.
    if (videoLoadLeft_ >= 0.0f && (videoLoadLeft_ -= dt) < 0.0f)
        videoReady_ = true;
    if (interstitialLoadLeft_ >= 0.0f && (interstitialLoadLeft_ -= dt) < 0.0f)
        interstitialReady_ = true;
    if (video_.IsRunning()) {
        // Only advances the countdown and redraws it; the outcome is reported when CloseVideo is
        // called.
        video_.Tick(dt);
        GetView().UpdateVideo(video_);
    }
}

SponsorCardView& SponsorAds::GetView() {
    // The view is created on first use and then kept for later cards.
    if (!view_)
        view_ = std::make_unique<SponsorCardView>(*this, &GetGameObject());
    return *view_;
}
