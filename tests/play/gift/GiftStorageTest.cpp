/*
 * Feeds node creation and slice events to a gift storage and checks the points it pays, the
 * allowance of the current song and the gift that a full total allows. The storage hears these
 * events through the static hub, where a recorder also collects the index of each group that pays.
 * Points and their maximum are kept in the preferences, so the fixture installs an in-memory store
 * before it makes the storage, and destroys the storage before the former store returns.
 */
#include "core/GameEventManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "play/gift/GiftStorage.h"
#include "play/gift/GiftWaves.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using E = GameEventManager;

class GiftStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        gifts = std::make_unique<GiftStorage>();
        // Begins a song, so that each test starts with no groups and an allowance of 2.
        gifts->PlayNewSong();
        E::OnGotPointGift.AddListener(&recorder, [this](int32_t index) { points.push_back(index); });
    }
    void TearDown() override {
        // The listener captures this fixture and the hub is static, so it has to go before the
        // fixture does.
        E::OnGotPointGift.RemoveListenersOf(&recorder);
        gifts.reset();
        engine::PlayerPrefs::SetStore(previous);
    }
    // Calls with the same index add nodes to one group: Create(500, 3) leaves a single entry with
    // a count of 3.
    void Create(int32_t index, int times = 1) {
        for (int i = 0; i < times; ++i) E::OnCreateNodeGift.Invoke(index);
    }
    void Slice(int32_t index, int times = 1) {
        for (int i = 0; i < times; ++i) E::OnSliceNodeGift.Invoke(index);
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    std::unique_ptr<GiftStorage> gifts;
    engine::Object recorder;
    std::vector<int32_t> points;  // OnGotPointGift, in order
};

TEST_F(GiftStorageTest, AGroupPaysOnePointOnlyWhenEveryNodeIsSliced) {
    Create(500, 3);
    ASSERT_EQ(gifts->listGift.size(), 1u);
    EXPECT_EQ(gifts->listGift[0].countNodeGift, 3);

    Slice(500, 2);  // the third is missed
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(gifts->GetCurrPoint(), 0);

    Slice(500);
    EXPECT_EQ(points, std::vector<int32_t>{500});
    EXPECT_EQ(gifts->GetCurrPoint(), 1);
}

// The allowance falls by one for each new group, not for each node: group 100 has two nodes and
// takes one, group 200 takes the other. At 0 the check still passes, so it fails only after a
// third group has brought the allowance to -1.
TEST_F(GiftStorageTest, TheSongHoldsGroupsWhileTheAllowanceIsNotBelowZero) {
    EXPECT_EQ(gifts->PointAvailableInSong, 2);
    Create(100, 2);
    Create(200);
    EXPECT_EQ(gifts->PointAvailableInSong, 0);
    EXPECT_TRUE(gifts->CheckPointInGame());
    Create(300);
    EXPECT_EQ(gifts->PointAvailableInSong, -1);
    EXPECT_FALSE(gifts->CheckPointInGame());

    gifts->PlayNewSong();  // the next song starts afresh
    EXPECT_TRUE(gifts->listGift.empty());
    EXPECT_EQ(gifts->PointAvailableInSong, 2);
    Slice(100);  // a group of the previous song is unknown now: nothing is paid
    EXPECT_TRUE(points.empty());
}

// At 9 of 10 points a gift is refused and nothing is spent. Group 700 brings the total to 10;
// group 800 still raises its event, hence two recorded entries, but adds no point.
TEST_F(GiftStorageTest, PointsStopAtTheMaximumAndAGiftSpendsThemAll) {
    gifts->SetCurrPoint(9);
    EXPECT_FALSE(gifts->CheckGift());
    EXPECT_FALSE(gifts->GetGift());
    EXPECT_EQ(gifts->GetCurrPoint(), 9);

    Create(700);
    Slice(700);
    EXPECT_EQ(gifts->GetCurrPoint(), 10);
    Create(800);
    Slice(800);
    EXPECT_EQ(gifts->GetCurrPoint(), 10);  // capped
    EXPECT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(gifts->GetProgress(), 1.0f);

    EXPECT_TRUE(gifts->CheckGift());
    EXPECT_TRUE(gifts->GetGift());
    EXPECT_EQ(gifts->GetCurrPoint(), 0);
    EXPECT_FLOAT_EQ(gifts->GetProgress(), 0.0f);
}

// With a maximum of 0 the progress reads as full, and with a total of -4 it reads as 0 instead of
// going negative.
TEST_F(GiftStorageTest, ADamagedStoredMaximumIsRewrittenAndNeverDividesByZero) {
    engine::PlayerPrefs::SetInt(GiftStorage::MAX_POINT, 0);
    EXPECT_FLOAT_EQ(gifts->GetProgress(), 1.0f);
    GiftStorage again;  // every new storage writes the maximum
    EXPECT_EQ(again.GetPointMax(), GiftStorage::kPointMax);
    engine::PlayerPrefs::SetInt(GiftStorage::CURR_POINT, -4);
    EXPECT_FLOAT_EQ(again.GetProgress(), 0.0f);
}

TEST_F(GiftStorageTest, ChartsAskForGiftWavesInNormalPlayAboveEasyWhileTheSongMayHoldAGroup) {
    struct Case {
        ModePlay mode;
        SongLevel level;
        bool withStorage;
        bool wanted;
    };
    // The first two rows are wanted. Each later row differs from the first in one thing: the
    // level, the mode or the storage, where a null pointer simply answers no.
    for (const Case& c : {Case{ModePlay::Normal, SongLevel::Normal, true, true},
                          Case{ModePlay::Normal, SongLevel::Hard, true, true},
                          Case{ModePlay::Normal, SongLevel::Easy, true, false},
                          Case{ModePlay::PvP, SongLevel::Normal, true, false},
                          Case{ModePlay::LocalFile, SongLevel::Normal, true, false},
                          Case{ModePlay::Normal, SongLevel::Normal, false, false}}) {
        EXPECT_EQ(IsGiftWaveWanted(c.mode, c.level, c.withStorage ? gifts.get() : nullptr), c.wanted)
            << static_cast<int>(c.mode) << " " << static_cast<int>(c.level);
    }
    // It takes three groups, not two: the allowance goes 2, 1, 0, -1, and it counts as spent only
    // below zero.
    Create(1);
    Create(2);
    Create(3);  // the allowance is spent
    EXPECT_FALSE(IsGiftWaveWanted(ModePlay::Normal, SongLevel::Normal, gifts.get()));
}

}  // namespace
