/*
 * Drives the ad manager and its sponsor back end against an in-memory preference store and a
 * hand-stepped clock, so loads and countdowns take frames instead of real time. A test asks the
 * manager for an ad, steps the engine, presses the view's close button, then checks the sponsor's
 * state, the names paid and the skip count. Set-up steps one second, so a video is ready when a
 * test body begins. The event lists are static and outlive a test, which is why they are emptied
 * both before and after it.
 */
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ads/AdsManager.h"
#include "core/ads/SponsorAds.h"
#include "core/ads/SponsorCardView.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using E = GameEventManager;

// Someone who asks for a rewarded video and records what they were paid.
class Requester final : public engine::Object {
public:
    explicit Requester(std::string name, std::vector<std::string>& paid)
        : name_(std::move(name)), paid_(paid) {}
    // Appends on every call, so paying the same requester twice would show as two entries.
    void OnReward() { paid_.push_back(name_); }

private:
    std::string name_;
    // Held by reference: the vector must outlive the requester, so tests declare it first.
    std::vector<std::string>& paid_;
};

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        E::OnRewardVideoSuccessEvent.RemoveAllListeners();
        E::OnRewardVideoSkippedEvent.RemoveAllListeners();
        E::OnRewardVideoSkippedEvent.AddListener(&watcher, [this] { ++skipped; });
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        sponsor = object->AddComponent<SponsorAds>();
        ads = object->AddComponent<AdsManager>(sponsor);
        Seconds(1.0);  // Start preloads; the load finishes within a second
    }
    void TearDown() override {
        E::OnRewardVideoSuccessEvent.RemoveAllListeners();
        E::OnRewardVideoSkippedEvent.RemoveAllListeners();
        engine::PlayerPrefs::SetStore(previous);
    }
    // Steps 60 frames per second. Adding 0.5 rounds to the nearest frame: 0.1 s is 6 frames, 5.2 s
    // is 312.
    void Seconds(double seconds) { engine.StepFrames(clock, static_cast<int>(seconds * 60.0 + 0.5)); }
    void PressVideoClose() { sponsor->GetView().GetVideoCloseButton()->onClick.Invoke(); }

    // A session whose profile holds `stars` stars over songs 1..3.
    void GiveStars(int stars) {
        auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Fills the songs in order with at most three stars each: 8 becomes 3, 3, 2 and 9 becomes
        // 3, 3, 3; anything above 9 is dropped. Songs left over are written as 0, so a second call
        // keeps no stars from the first.
        for (int id = 1; id <= 3; ++id) {
            int here = std::min(stars, 3);
            stars -= here;
            engine::PlayerPrefs::SetInt(SongAchievementStarKey(id), here);
        }
        session->playerInfo = std::make_unique<PlayerInfo>(std::vector<int32_t>{1, 2, 3});
    }

    // Declared before the engine because members are destroyed in reverse order: the store must
    // still exist while the engine goes down.
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::Object watcher;
    int skipped = 0;
    AdsManager* ads = nullptr;
    SponsorAds* sponsor = nullptr;
};

TEST_F(AdsManagerTest, OneCompletedVideoPaysOnlyTheLastRequester) {
    std::vector<std::string> paid;
    Requester revive("revive", paid), bonus("bonus", paid);
    ASSERT_TRUE(ads->CheckVideoReward());

    ads->ShowVideoRewardTo(&revive, &Requester::OnReward);
    ASSERT_TRUE(sponsor->IsVideoShown());
    ads->ShowVideoRewardTo(&bonus, &Requester::OnReward);  // a second panel while the first video runs
    // The extra 0.2 s puts the press past the end of the countdown; an earlier press would count
    // as a skip and pay nobody.
    Seconds(SponsorAds::kVideoSeconds + 0.2);
    PressVideoClose();

    EXPECT_EQ(paid, std::vector<std::string>{"bonus"});
    EXPECT_EQ(skipped, 0);
    EXPECT_FALSE(sponsor->IsVideoShown());
}

TEST_F(AdsManagerTest, ClosingBeforeTheCountdownEndsSkipsTheVideo) {
    struct Case {
        double watched;  // seconds before the close button is pressed
        int paid, skipped;
    };
    // The cases straddle the five-second countdown. At 4.5 s the text is 5 - int(4.5) = "1" and
    // closing skips; at 5.2 s the text is gone and closing pays. Waiting until 12 s still pays
    // just once.
    for (const Case& c : {Case{0.0, 0, 1}, Case{4.5, 0, 1}, Case{5.2, 1, 0}, Case{12.0, 1, 0}}) {
        SCOPED_TRACE(c.watched);
        std::vector<std::string> paid;
        Requester caller("caller", paid);
        skipped = 0;
        Seconds(1.0);  // the previous video's replacement loads
        ASSERT_TRUE(ads->CheckVideoReward());
        ads->ShowVideoRewardTo(&caller, &Requester::OnReward);
        Seconds(c.watched);
        EXPECT_EQ(sponsor->GetView().GetCountdownText(), c.paid ? "" : std::to_string(5 - int(c.watched)));
        PressVideoClose();
        EXPECT_EQ(static_cast<int>(paid.size()), c.paid);
        EXPECT_EQ(skipped, c.skipped);
    }
}

TEST_F(AdsManagerTest, WithVideosSwitchedOffNothingLoadsAndNothingIsPaid) {
    Seconds(1.0);
    engine::PlayerPrefs::SetInt(PrefsKey::ADS_VIDEO_OFF, 1);
    std::vector<std::string> paid;
    Requester caller("caller", paid);

    EXPECT_FALSE(ads->CheckVideoReward());  // even the video loaded before is withheld
    ads->ShowVideoRewardTo(&caller, &Requester::OnReward);
    Seconds(10.0);
    EXPECT_FALSE(sponsor->IsVideoShown());
    EXPECT_FALSE(ads->CheckVideoReward());
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(skipped, 0);

    // No frame is stepped after switching back on, so the video that can be shown is the one
    // loaded earlier: the switch withholds it without discarding it.
    engine::PlayerPrefs::SetInt(PrefsKey::ADS_VIDEO_OFF, 0);
    EXPECT_TRUE(ads->CheckVideoReward());
}

TEST_F(AdsManagerTest, AVideoAskedForBeforeItLoadedShowsNothingAndStartsTheLoad) {
    ASSERT_TRUE(ads->CheckVideoReward());
    ads->ShowVideoReward();
    PressVideoClose();  // skipped; the next video starts loading
    // No frame has passed since the close, so the replacement cannot have finished loading yet.
    ads->ShowVideoReward();
    EXPECT_FALSE(sponsor->IsVideoShown());
    Seconds(1.0);
    EXPECT_TRUE(ads->CheckVideoReward());
}

TEST_F(AdsManagerTest, InterstitialsNeedMoreStarsThanAdsLv) {
    GiveStars(9);
    ads->ShowInterstital();
    EXPECT_FALSE(sponsor->IsInterstitialShown());  // AdsLv is 999 unless a scene sets it
    // Nine stars against a limit of 8 is enough, while against 999 it was not.
    ads->AdsLv = 8;
    ads->ShowInterstital();
    EXPECT_TRUE(sponsor->IsInterstitialShown());
    sponsor->GetView().GetInterstitialCloseButton()->onClick.Invoke();
    EXPECT_FALSE(sponsor->IsInterstitialShown());
}

TEST_F(AdsManagerTest, TheBannerNeedsMoreThanEightStars) {
    for (auto [stars, shown] : {std::pair{8, false}, std::pair{9, true}}) {
        SCOPED_TRACE(stars);
        GiveStars(stars);
        ads->ShowRectBanner();
        EXPECT_EQ(sponsor->IsBannerShown(), shown);
        ads->HideRectBanner();
        EXPECT_FALSE(sponsor->IsBannerShown());
        // Each pass makes its own session, so the old one is destroyed and given six frames to go
        // before the next is created.
        engine::Destroy(&GameManager::GetInstance()->GetGameObject());
        Seconds(0.1);
    }
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsAnswering) {
    engine::GameObject* object = engine::GameObject::Create("AdsManager");
    AdsManager* second = object->AddComponent<AdsManager>(object->AddComponent<SponsorAds>());
    (void)second;
    // The duplicate is removed during these frames, so `second` must not be used after this line.
    Seconds(0.1);
    EXPECT_EQ(AdsManager::GetInstance(), ads);
    EXPECT_TRUE(ads->CheckVideoReward());
}

}  // namespace
