#pragma once
#include "core/GameEventManager.h"
#include "engine/scene/Singleton.h"

#include <cstdint>
#include <utility>

class AdsClient;

// The one door to the advertising service: rewarded videos, interstitials and the centre banner.
// One instance for the whole run (a second destroys itself). The scene builder gives it its client:
// in this build the local service (the SponsorAds screen) on the same object. Without one, no video
// is ever ready and nothing is shown.
//
// Rewarded videos answer through the hub: a completed video raises OnRewardVideoSuccessEvent, a
// skipped one OnRewardVideoSkippedEvent. Those are replies to whoever asked last: a caller removes
// every listener of OnRewardVideoSuccessEvent, adds its own reward handler, then calls
// ShowVideoReward() — ShowVideoRewardTo does the three in order. Main thread only.
class AdsManager : public engine::Singleton<AdsManager> {
public:
    // Players need more total stars than this to see the banner.
    static constexpr int32_t kRectBannerStars = 8;

    explicit AdsManager(AdsClient* client = nullptr) : client_(client) {}
    static AdsManager* GetInstance() { return instance; }

    // Interstitials are shown only to players with more total stars than this (scene value).
    int32_t AdsLv = 999;

    // True when a rewarded video is ready; otherwise starts loading one and answers false.
    bool CheckVideoReward();
    // Shows the ready video; with none, only starts loading (nothing is shown, no event follows).
    void ShowVideoReward();
    void ShowInterstital();
    void ShowRectBanner();
    void HideRectBanner();

    // The reply rule in one call: `handler` (target + member, or owner + callable) becomes the only
    // listener of OnRewardVideoSuccessEvent, then the video is asked for.
    template <typename... H>
    void ShowVideoRewardTo(H&&... handler) {
        GameEventManager::OnRewardVideoSuccessEvent.SetSoleListener(std::forward<H>(handler)...);
        ShowVideoReward();
    }

    AdsClient* GetClient() const { return client_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static int32_t GetPlayerTotalStar();
    void OnVideoCompleted();
    void OnVideoSkipped();

    AdsClient* client_ = nullptr;  // not owned; the local service is a component of this object
};
