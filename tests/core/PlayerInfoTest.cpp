/*
 * Checks how a play changes a song's stored best points and stars, which events that raises and in
 * what order, and how totals and rank are derived. The fixture swaps in an in-memory prefs store
 * and listens to four game events, writing each one as text into a single list, so the order
 * across different events can be compared. Tests either record a play through PlayerInfo or write
 * the store directly and then ask PlayerInfo for its totals.
 */
#include "core/GameEventManager.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        previous = engine::PlayerPrefs::SetStore(store.get());
        // The registrations in this method use the address of listener as their owner, so TearDown
        // can remove them without keeping handles.
        GameEventManager::UnlockNextSongEvent.AddListener(&listener, [this] { heard.push_back("Unlock"); });
        GameEventManager::UpdateSongStarEvent.AddListener(
            &listener, [this](int32_t gained) { heard.push_back("Star " + std::to_string(gained)); });
        GameEventManager::UpdateSongPointEvent.AddListener(&listener, [this] { heard.push_back("Point"); });
        GameEventManager::UpdateSongAchievement.AddListener(
            &listener, [this](int32_t id, int32_t point, int32_t star) {
                heard.push_back("Achievement " + std::to_string(id) + " " + std::to_string(point) + " " +
                                std::to_string(star));
            });
    }
    // The events are static and outlive the fixture, while the callbacks capture this. Left
    // registered, they would write into a destroyed object when a later test raises an event.
    void TearDown() override {
        // These two events carry no arguments and share a type, so one loop can hold both. The
        // other two have their own signatures and are handled one by one.
        for (auto* e : {&GameEventManager::UnlockNextSongEvent, &GameEventManager::UpdateSongPointEvent})
            e->RemoveListenersOf(&listener);
        GameEventManager::UpdateSongStarEvent.RemoveListenersOf(&listener);
        GameEventManager::UpdateSongAchievement.RemoveListenersOf(&listener);
        engine::PlayerPrefs::SetStore(previous);
    }
    // Writes straight to the store, past PlayerInfo, so no event is raised while a test sets up
    // its state.
    void StoreSong(int32_t id, int32_t point, int32_t star) {
        store->SetInt(SongAchievementPointKey(id), point);
        store->SetInt(SongAchievementStarKey(id), star);
    }

    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
    engine::Object listener;
    std::vector<std::string> heard;
    const std::vector<int32_t> catalogue = {4, 7, 12};
};

// Points and stars are judged separately. Beating the stored points raises Point and Achievement;
// beating the stored stars raises Star with the gain, and Unlock comes first when the song reaches
// three stars. Going from 1 star to 3 with fewer points gives Unlock and "Star 2", and the points
// stay at 50000. The Achievement event carries the play's own stars, 1 in the third case, although
// the stored best remains 2.
TEST_F(PlayerInfoTest, RecordingAPlayRaisesItsEventsInOrder) {
    struct Case {
        const char* name;
        int32_t storedPoint, storedStar;  // before the play (0, 0: never played)
        int32_t point, star;              // the play
        std::vector<std::string> events;
        int32_t pointAfter, starAfter;
        const char* lastLog;
    };
    const std::vector<Case> cases = {
        {"first play, three stars",
         0,
         0,
         50000,
         3,
         {"Unlock", "Star 3", "Point", "Achievement 7 50000 3"},
         50000,
         3,
         "New Best Point"},
        {"later three stars unlock nothing",
         50000,
         3,
         60000,
         3,
         {"Point", "Achievement 7 60000 3"},
         60000,
         3,
         "New Best Point"},
        {"more points, fewer stars",
         50000,
         2,
         70000,
         1,
         {"Point", "Achievement 7 70000 1"},
         70000,
         2,
         "New Best Point"},
        {"equal points store nothing", 50000, 2, 50000, 2, {}, 50000, 2, "Not Best Point"},
        {"more stars, fewer points", 50000, 1, 40000, 3, {"Unlock", "Star 2"}, 50000, 3, "Not Best Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        // For the first play the keys are left out of the store altogether instead of being
        // written as 0.
        if (c.storedStar || c.storedPoint)
            StoreSong(7, c.storedPoint, c.storedStar);
        heard.clear();
        // A new PlayerInfo for each case keeps anything held by the previous object out of this
        // one.
        PlayerInfo(catalogue).UpdateSongAchievement(7, c.point, c.star);
        EXPECT_EQ(heard, c.events);
        EXPECT_EQ(store->GetInt(SongAchievementPointKey(7)), c.pointAfter);
        EXPECT_EQ(store->GetInt(SongAchievementStarKey(7)), c.starAfter);
        EXPECT_NE(engine::Log::LastLine().find(c.lastLog), std::string::npos) << engine::Log::LastLine();
    }
}

TEST_F(PlayerInfoTest, APlayOfASongWithoutARecordChangesNothing) {
    PlayerInfo info(catalogue);
    const int errors = engine::Log::Count(engine::LogLevel::Error);
    // For a catalogue song this play would raise all four events, so the empty list below shows
    // that the play was refused as a whole.
    info.UpdateSongAchievement(99, 90000, 3);
    EXPECT_TRUE(heard.empty());
    // Asks for the key itself, because reading the value could not tell a stored 0 from nothing
    // stored.
    EXPECT_FALSE(store->HasKey(SongAchievementPointKey(99)));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 1);
    EXPECT_NE(engine::Log::LastLine().find("Cann't find achievement in My Achievement"), std::string::npos);
}

TEST_F(PlayerInfoTest, TotalsAndValuesComeFromTheStoreOfCatalogueSongsOnly) {
    PlayerInfo info(catalogue);
    EXPECT_EQ(info.GetName(), "NoName");
    EXPECT_EQ(info.GetGold(), 0);
    EXPECT_EQ(info.GetTotalStar(), 0);
    EXPECT_EQ(info.GetRank(), PlayerRank::Noob);

    // These writes come after info was built and must still show up in its totals, so the values
    // cannot be a copy taken at construction.
    StoreSong(4, 30000, 3);
    StoreSong(12, 12000, 1);
    StoreSong(99, 70000, 3);  // an imported or withdrawn song: no record, not counted
    store->SetString(PrefsKey::PLAYER_NAME, "Ana");
    info.SetGold(250);
    EXPECT_EQ(store->GetInt(PrefsKey::PLAYER_GOLD), 250);
    EXPECT_EQ(info.GetName(), "Ana");
    // 30000 + 12000 for songs 4 and 12; the 70000 of song 99 stays out. The stars add up the same
    // way, 3 + 1.
    EXPECT_EQ(info.GetTotalPoint(), 42000);
    EXPECT_EQ(info.GetTotalStar(), 4);

    EXPECT_EQ(info.GetSongAchievement(99), nullptr);
    const SongAchievement fresh = info.GetSongAchievementOrNew(99);  // not kept, but read from the store
    EXPECT_EQ(fresh.GetBestPoint(), 70000);
    // Song 7 has no stored values and still has a record, and asking for song 99 added none. The
    // records follow the catalogue's order, so index 2 is song 12.
    EXPECT_EQ(info.GetSongAchievements().size(), 3u);
    EXPECT_EQ(info.GetSongAchievements()[2].GetId(), 12);

    // Best points of many songs add up past the int32 range without wrapping negative.
    StoreSong(4, 2000000000, 3);
    // The sum is now 2000000000 + 2000000000 + 12000 = 4000012000, above the int32 maximum, and
    // the total stops at that maximum.
    StoreSong(7, 2000000000, 3);
    EXPECT_EQ(info.GetTotalPoint(), 2147483647);
}

// Each rank is tested at both of its edges: the steps are at 10, 40, 70 and 110 stars, and the top
// rank has no upper limit.
TEST(PlayerRankTest, RankFromTotalStars) {
    struct Case {
        int32_t stars;
        PlayerRank rank;
    };
    for (const Case& c :
         {Case{0, PlayerRank::Noob}, Case{9, PlayerRank::Noob}, Case{10, PlayerRank::Advance},
          Case{39, PlayerRank::Advance}, Case{40, PlayerRank::Veteran}, Case{69, PlayerRank::Veteran},
          Case{70, PlayerRank::Master}, Case{109, PlayerRank::Master}, Case{110, PlayerRank::Legend},
          Case{500, PlayerRank::Legend}})
        EXPECT_EQ(GetRankByTotalStar(c.stars), c.rank) << c.stars;
}

}  // namespace
