#pragma once
#include "core/ads/AdsClient.h"
#include "core/ads/SponsorCountdown.h"
#include "engine/scene/Component.h"

#include <memory>

class SponsorCardView;

// The advertising service of this build, kept on the machine: its "advertisements" are cards for
// the game itself, drawn on a canvas above every screen. A rewarded video is a sponsor card with a
// countdown: closed after the countdown it is completed, closed before it is skipped. Loading takes
// a moment of real time, like a network service would. With the stored setting
// PrefsKey::ADS_VIDEO_OFF at 1 no rewarded video ever loads, so the game's no-video paths can be
// played. A component on AdsManager's object, so it lives as long as the run.
class SponsorAds final : public engine::Component, public AdsClient {
public:
    static constexpr float kVideoSeconds = 5.0f;  // length of a rewarded video
    static constexpr float kLoadSeconds = 0.5f;   // real seconds from a load to ready

    SponsorAds();
    ~SponsorAds() override;

    bool IsInitialised() const override { return initialised_; }
    void Initialise() override { initialised_ = true; }

    bool IsRewardedVideoReady() const override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;

    bool IsInterstitialReady() const override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsBannerSupported() const override { return true; }
    void ShowCenterBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }

    // What is on screen now; for tests and the view.
    bool IsVideoShown() const { return video_.IsRunning(); }
    bool IsInterstitialShown() const { return interstitialShown_; }
    const SponsorCountdown& GetVideoCountdown() const { return video_; }

    // The card's close button: ends the video (completed or skipped) or the interstitial.
    void CloseVideo();
    void CloseInterstitial();

    // The cards, built on first use.
    SponsorCardView& GetView();

    // Whether the stored setting keeps rewarded videos from loading.
    static bool IsVideoSwitchedOff();

protected:
    void Update() override;

private:
    bool initialised_ = false;
    bool videoReady_ = false;
    float videoLoadLeft_ = -1.0f;  // < 0: not loading
    bool interstitialReady_ = false;
    float interstitialLoadLeft_ = -1.0f;
    bool interstitialShown_ = false;
    bool bannerShown_ = false;
    SponsorCountdown video_;
    std::unique_ptr<SponsorCardView> view_;  // built on first use
};
