#pragma once
// The lives and medal panels as the home interface builds them, on a canvas of their own, with the
// message dialog, a game session whose lives counter reads a wall clock the test sets, and an
// advertising client whose video the test makes ready, completes or skips.
#include "app/scenes/HomeUi.h"
#include "app/scenes/LivesUi.h"
#include "app/scenes/ScreenPanels.h"
#include "art/Widgets.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ads/AdsClient.h"
#include "core/ads/AdsManager.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "play/Health.h"
#include "play/lives/MoreLifeUIPanel.h"
#include "rewards/medals/MedalUIPanel.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace testkit {

// An advertising service whose one rewarded video is ready when the test says; showing it ends
// the way `completes` says.
class FakeAds final : public AdsClient {
public:
    bool ready = false;
    bool completes = true;
    int shows = 0;

    bool IsInitialised() const override { return true; }
    void Initialise() override {}
    bool IsRewardedVideoReady() const override { return ready; }
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {
        if (!ready)
            return;
        ++shows;
        ready = false;
        (completes ? rewardedVideoCompleted : rewardedVideoSkipped).Invoke();
    }
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    bool IsBannerSupported() const override { return false; }
    void ShowCenterBanner() override {}
    void HideBanner() override {}
    bool IsBannerShown() const override { return false; }
};

class LivesPanelsRig {
public:
    // 15 January 2027, 12:00:00 UTC, where the rig's wall clock stands (local time is UTC here).
    static inline const int64_t kNoon = engine::CalendarSeconds(2027, 1, 15, 12, 0, 0);
    static constexpr int32_t kSongs = 40;  // enough records for 110 stars

    LivesPanelsRig() {
        previous_ = engine::PlayerPrefs::SetStore(store_.get());
        GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
        wall.Set(15, 12, 0, 0);

        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        health = sessionObject->AddComponent<Health>();
        health->SetWallClock(&wall);
        session = sessionObject->AddComponent<GameManager>();
        std::vector<int32_t> ids(kSongs);
        std::iota(ids.begin(), ids.end(), 1);
        session->playerInfo = std::make_unique<PlayerInfo>(ids);
        ads = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>(&fakeAds);

        canvas = art::MakeCanvas("Canvas", 10);
        app::HomeUiLayers layers;
        layers.screens = art::MakeRect(canvas, "Screens", art::Box::Fill());
        layers.popups = art::MakeRect(canvas, "Popups", art::Box::Fill());
        layers.dialogs = art::MakeRect(canvas, "Dialogs", art::Box::Fill());
        app::BuildMoreLifePanel(layers);
        app::BuildMedalPanel(layers);
        app::BuildAlertPanel(layers);
        moreLife = canvas->GetComponentInChildren<MoreLifeUIPanel>(true);
        medals = canvas->GetComponentInChildren<MedalUIPanel>(true);
        Frames(2);
        alert = AlertUIPanel::GetInstance();
    }
    ~LivesPanelsRig() {
        GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
        engine::PlayerPrefs::SetStore(previous_);
    }

    void Frames(int count) { engine.StepFrames(clock, count); }

    // The stored state the panels read.
    void SetLives(int32_t lives) { engine::PlayerPrefs::SetInt(PrefsKey::LIFE, lives); }
    void SetGold(int32_t gold) { engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, gold); }
    int32_t GetLives() const { return health->GetLive(); }
    int32_t GetGold() const { return session->GetCurrGold(); }
    void SetStars(int32_t stars) {
        for (int32_t id = 1; id <= kSongs; ++id) {
            const int32_t here = std::min(stars, 3);
            stars -= here;
            engine::PlayerPrefs::SetInt(SongAchievementStarKey(id), here);
        }
    }

    bool IsAlertShown() const { return alert->IsShown(); }
    std::string GetAlertText() const { return alert->txtContent->text; }

    std::unique_ptr<engine::PrefsStore> store_ = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous_ = nullptr;
    // The wall clock and the advertising client outlive the engine, whose objects use them to the end.
    engine::ManualWallClock wall;
    FakeAds fakeAds;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    Health* health = nullptr;
    GameManager* session = nullptr;
    AdsManager* ads = nullptr;
    engine::GameObject* canvas = nullptr;
    MoreLifeUIPanel* moreLife = nullptr;
    MedalUIPanel* medals = nullptr;
    AlertUIPanel* alert = nullptr;
};

}  // namespace testkit
