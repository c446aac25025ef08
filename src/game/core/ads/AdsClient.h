#pragma once
#include "engine/event/Event.h"

// The advertising service's client, as the game uses it: one rewarded video and one interstitial
// loaded at a time, and a medium-rectangle banner at the centre of the screen. Loading is
// asynchronous: a Load call returns at once and the Is...Ready answer turns true later. Both
// notifications are raised on the main thread.
class AdsClient {
public:
    virtual ~AdsClient() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise() = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    // Shows the loaded video; does nothing when none is ready. Ends with exactly one notification.
    virtual void ShowRewardedVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsBannerSupported() const = 0;
    virtual void ShowCenterBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    engine::Event<> rewardedVideoCompleted;  // watched to the end: the reward may be paid
    engine::Event<> rewardedVideoSkipped;    // closed early: nothing is paid
};
