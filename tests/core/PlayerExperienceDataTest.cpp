/*
 * Checks the song history and the match results, first as plain functions on vectors and then
 * through the component that keeps them in the preferences. Stored JSON is read once when the
 * component starts; each recorded play then updates the list, and the whole list is written back
 * only if it changed. Match results arrive through an event and are stored under a key of their
 * own. The store must therefore be filled before StartHistory is called, since text put there
 * later would not be loaded.
 */
#include "core/GameEventManager.h"
#include "core/PlayerExperienceData.h"
#include "core/PvpResults.h"
#include "core/SongExperienceData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a play in field order: song, level, total nodes, best combo, misses, perfects, greats,
// time line. Only the values the tests vary are parameters; two plays with the same arguments
// compare equal, which the no-change cases depend on.
SongExperienceData Play(int32_t id, int32_t maxCombo, int32_t miss = 0, int32_t level = 2) {
    return {id, level, 300, maxCombo, miss, 200, 100, 0};
}

// Member order and the absence of spaces are part of the format, since saved histories are
// compared as text. The -1 and the non-zero time line show that no value is clamped or left out.
TEST(SongExperienceJsonTest, StoredFormIsByteExact) {
    EXPECT_EQ(SongExperiencesToJson({}), "[]");
    const std::vector<SongExperienceData> songs = {{12, 2, 310, 87, 9, 201, 100, 0},
                                                   {3, 5, -1, 0, 0, 0, 0, 7}};
    const std::string expected =
        R"([{"idSong":12,"level":2,"totalNode":310,"countMaxCombo":87,"countMiss":9,"countPerfect":201,)"
        R"("countGreat":100,"timeLine":0},{"idSong":3,"level":5,"totalNode":-1,"countMaxCombo":0,"countMiss":0,)"
        R"("countPerfect":0,"countGreat":0,"timeLine":7}])";
    EXPECT_EQ(SongExperiencesToJson(songs), expected);
    EXPECT_EQ(SongExperiencesFromJson(expected, nullptr), songs);
}

TEST(SongExperienceJsonTest, UnreadableTextIsRejected) {
    // Every member except idSong, without outer braces or commas, so that each text below can be
    // made wrong in one place only.
    const std::string good = R"("level":2,"totalNode":1,"countMaxCombo":1,"countMiss":1,"countPerfect":1,)"
                             R"("countGreat":1,"timeLine":0)";
    // Each text must give no list at all instead of a partial one. `{}` and `[1]` are valid JSON
    // of the wrong shape, and 4294967296 is 2^32, which would wrap to song 0 if it were simply cut
    // down to 32 bits.
    for (const std::string& bad : {
             std::string(""), std::string("not json"), std::string("{}"), std::string("[1]"),
             std::string("[{") + good + "}]",                         // no idSong
             std::string(R"([{"idSong":"12",)") + good + "}]",        // a string
             std::string(R"([{"idSong":1.5,)") + good + "}]",         // not an integer
             std::string(R"([{"idSong":4294967296,)") + good + "}]",  // past int32
             std::string(R"([{"idSong":1,)") + good + "}",            // cut short
         }) {
        std::string error;
        EXPECT_EQ(SongExperiencesFromJson(bad, &error), std::nullopt) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Members in another order, and members the game does not know, are fine.
    EXPECT_EQ(SongExperiencesFromJson(std::string(R"([{"extra":[1],)") + good + R"(,"idSong":-3}])", nullptr)
                  ->at(0)
                  .idSong,
              -3);
}

TEST(SongExperienceListTest, EachSongKeepsItsLatestPlayAndAtMostOnePlayOfComboZero) {
    struct Case {
        const char* name;
        std::vector<SongExperienceData> plays;
        std::vector<std::pair<int32_t, int32_t>> left;  // (song, best combo) in list order
        bool lastChanged = true;                        // what recording the last play answered
    };
    // A song holds at most two entries: one play of combo 0 and, after it, its latest play with a
    // combo. A new play with a combo replaces only the earlier one with a combo, so 0, 50, 60
    // leaves 0 and 60. A new play of combo 0 replaces both. The new play goes to the end, so
    // repeating an older play still counts as a change, while repeating the last one does not.
    const std::vector<Case> cases = {
        {"50, 30, 40: the last", {Play(1, 50), Play(1, 30), Play(1, 40)}, {{1, 40}}},
        {"plays of combo 0 keep the last", {Play(1, 0, 7), Play(1, 0, 8), Play(1, 0, 9)}, {{1, 0}}},
        {"a zero stays beside the latest", {Play(1, 0), Play(1, 50), Play(1, 60)}, {{1, 0}, {1, 60}}},
        {"a zero replaces both", {Play(1, 0), Play(1, 50), Play(1, 0, 3)}, {{1, 0}}},
        {"a play of combo 0 replaces too", {Play(1, 50), Play(1, 0)}, {{1, 0}}},
        {"other songs untouched", {Play(1, 50), Play(2, 0), Play(2, 0), Play(1, 30)}, {{2, 0}, {1, 30}}},
        {"the same play again changes nothing", {Play(1, 50), Play(1, 50)}, {{1, 50}}, false},
        {"the same zero again changes nothing", {Play(1, 0), Play(1, 0)}, {{1, 0}}, false},
        {"the same play, not last, moves", {Play(1, 50), Play(2, 5), Play(1, 50)}, {{2, 5}, {1, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SongExperienceData> songs;
        bool changed = false;
        for (const SongExperienceData& play : c.plays) changed = AddOrReplaceSongExperience(songs, play);
        EXPECT_EQ(changed, c.lastChanged);
        std::vector<std::pair<int32_t, int32_t>> left;
        for (const SongExperienceData& s : songs) left.emplace_back(s.idSong, s.countMaxCombo);
        EXPECT_EQ(left, c.left);
        // Compares the whole record, which the pairs above cannot: of three plays with combo 0 and
        // 7, 8 and 9 misses, the one with 9 must be left.
        EXPECT_EQ(songs.back(), c.plays.back());
    }
}

// An earlier version's pile of combo-0 plays: each song keeps its last, in place.
TEST(SongExperienceListTest, AStoredPileOfComboZeroPlaysKeepsEachSongsLast) {
    std::vector<SongExperienceData> songs = {Play(1, 0, 1), Play(2, 0, 1), Play(1, 0, 2),
                                             Play(1, 40),   Play(2, 0, 2), Play(3, 9)};
    // The first entries of songs 1 and 2 go, because each has a later play of combo 0. Song 1's
    // play of combo 40 is not touched, and the survivors keep their order.
    EXPECT_TRUE(KeepOneZeroComboPlayPerSong(songs));
    EXPECT_EQ(songs,
              (std::vector<SongExperienceData>{Play(1, 0, 2), Play(1, 40), Play(2, 0, 2), Play(3, 9)}));
    // A second pass finds nothing to remove and says so, which lets a caller tell whether the list
    // was altered.
    EXPECT_FALSE(KeepOneZeroComboPlayPerSong(songs));
}

TEST(SongExperienceListTest, HighestAndAverage) {
    const std::vector<SongExperienceData> zeros = {Play(1, 0, 1), Play(1, 0, 2), Play(2, 5)};
    EXPECT_EQ(GetHighestExperienceByID(zeros, 1)->countMiss, 1);  // the first of equals
    EXPECT_EQ(GetHighestExperienceByID(zeros, 2)->countMaxCombo, 5);
    EXPECT_EQ(GetHighestExperienceByID(zeros, 3), std::nullopt);

    struct Case {
        std::vector<int32_t> misses;
        int32_t average;
    };
    // The mean is rounded to the nearest integer, with halves going to the even one: 2.5 becomes 2
    // and 3.5 becomes 4, while 7 / 3 = 2.33 becomes 2. Plain truncation would fail the second
    // case, and rounding halves up would fail the first.
    for (const Case& c : {Case{{2, 3}, 2}, Case{{3, 4}, 4}, Case{{1, 2, 4}, 2}, Case{{7}, 7}}) {
        std::vector<SongExperienceData> songs;
        // The list size serves as the song id, so every play belongs to a different song.
        for (int32_t miss : c.misses) songs.push_back(Play(static_cast<int32_t>(songs.size()), 10, miss, 3));
        songs.push_back(Play(50, 10, 1000, 1));  // another difficulty: left out
        const std::optional<SongExperienceData> avg = GetAvegerExperienceMode(songs, 3);
        ASSERT_TRUE(avg);
        EXPECT_EQ(avg->countMiss, c.average);
        // The result stands for no single song, so it carries a reserved id in place of a real
        // one.
        EXPECT_EQ(avg->idSong, SongExperienceData::kAverageId);
        EXPECT_EQ(avg->level, 3);
        EXPECT_EQ(avg->totalNode, 300);
    }
    // No play has level 5, so there is nothing to average and no record comes back.
    EXPECT_EQ(GetAvegerExperienceMode(zeros, 5), std::nullopt);
}

TEST(PvpResultsTest, StoredResults) {
    EXPECT_TRUE(pvp_results::Parse("").empty());
    EXPECT_EQ(pvp_results::Parse("1-0-1"), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(pvp_results::Format({}), "");
    EXPECT_EQ(pvp_results::Format({0, 1}), "0-1");
    const int warnings = engine::Log::Count(engine::LogLevel::Warning);
    EXPECT_EQ(pvp_results::Parse("1-x--0"), (std::vector<int32_t>{1, 0}));  // damage is skipped, and logged
    // One warning for `x` and one for the empty piece between the two dashes; the good values
    // around them are kept.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warnings + 2);

    std::vector<int32_t> results = {1, 0, 1, 1, 0};  // more than the store ever holds
    pvp_results::Append(results, false);
    // Adding a loss gives 1, 0, 1, 1, 0, 0, and the list is then cut from the front to its last
    // three, however many that removes.
    EXPECT_EQ(results, (std::vector<int32_t>{1, 0, 0}));
}

class PlayerExperienceDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        previous = engine::PlayerPrefs::SetStore(store.get());
    }
    void TearDown() override { engine::PlayerPrefs::SetStore(previous); }

    // Kept apart from SetUp so that a test can put text in the store first. The single frame runs
    // the component's start, which loads the history.
    PlayerExperienceData* StartHistory() {
        auto* history =
            engine::GameObject::Create("PlayerExperienceData")->AddComponent<PlayerExperienceData>();
        engine.StepFrames(clock, 1);
        return history;
    }
    // Reads the store directly, so a test sees what was really saved and not what the component
    // holds in memory.
    std::string Stored() const { return store->GetString(PlayerExperienceData::EXPERIENCE_DATA); }

    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

TEST_F(PlayerExperienceDataTest, LoadsAtStartAndSavesTheWholeHistoryAfterEachPlay) {
    store->SetString(
        PlayerExperienceData::EXPERIENCE_DATA,
        SongExperiencesToJson(std::vector<SongExperienceData>{{12, 2, 310, 87, 9, 201, 100, 0}}));
    PlayerExperienceData* history = StartHistory();
    EXPECT_EQ(PlayerExperienceData::GetInstance(), history);
    ASSERT_EQ(history->GetSongs().size(), 1u);
    EXPECT_EQ(history->GetHighestExperienceByID(12)->countPerfect, 201);

    // Replaces the stored play of song 12 although the level differs, Hard instead of 2: entries
    // are matched by song, not by song and level.
    history->AddOrReplaceSongExperience(12, SongLevel::Hard, 400, 90, 3, 300, 97);
    history->AddOrReplaceSongExperience(5, SongLevel::Easy, 100, 0, 100, 0, 0);
    EXPECT_EQ(
        Stored(),
        R"([{"idSong":12,"level":3,"totalNode":400,"countMaxCombo":90,"countMiss":3,"countPerfect":300,)"
        R"("countGreat":97,"timeLine":0},{"idSong":5,"level":1,"totalNode":100,"countMaxCombo":0,)"
        R"("countMiss":100,"countPerfect":0,"countGreat":0,"timeLine":0}])");
    EXPECT_EQ(history->GetAvegerExperienceMode(SongLevel::Easy)->countMiss, 100);
}

// A stored pile of combo-0 plays reads as one per song and is written back with the next change;
// a play that leaves the history as it was writes nothing.
TEST_F(PlayerExperienceDataTest, RepeatedComboZeroPlaysKeepOneAndAnUnchangedHistoryIsNotWritten) {
    // Fifty identical plays of combo 0 followed by one normal play. Loading reduces these 51
    // records to two in memory only.
    std::vector<SongExperienceData> pile(50, Play(5, 0, 100));
    pile.push_back(Play(12, 87));
    const std::string stored = SongExperiencesToJson(pile);
    store->SetString(PlayerExperienceData::EXPERIENCE_DATA, stored);
    PlayerExperienceData* history = StartHistory();
    EXPECT_EQ(history->GetSongs(), (std::vector<SongExperienceData>{Play(5, 0, 100), Play(12, 87)}));
    EXPECT_EQ(Stored(), stored);  // nothing written by reading

    // Equal in every field to the last entry, so the list does not change and the store still
    // holds the uncut pile of 51.
    history->AddOrReplaceSongExperience(12, SongLevel::Normal, 300, 87, 0, 200, 100);  // the same play
    EXPECT_EQ(Stored(), stored);
    // Also equal to a play already held, but not the last one. It moves to the end, which is a
    // change, so the history is written and the pile disappears from the store.
    history->AddOrReplaceSongExperience(5, SongLevel::Normal, 300, 0, 100, 200, 100);
    EXPECT_EQ(SongExperiencesFromJson(Stored(), nullptr),
              (std::vector<SongExperienceData>{Play(12, 87), Play(5, 0, 100)}));
}

TEST_F(PlayerExperienceDataTest, UnreadableHistoryIsLoggedTakenAsEmptyAndKeptUntilAPlayIsRecorded) {
    // Breaks off in the middle of a member name, as text from an interrupted write might.
    const std::string damaged = R"([{"idSong":12,"level":2,"totalNo)";
    store->SetString(PlayerExperienceData::EXPERIENCE_DATA, damaged);
    const int errors = engine::Log::Count(engine::LogLevel::Error);
    PlayerExperienceData* history = StartHistory();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 1);
    EXPECT_NE(engine::Log::LastLine().find("Cann't deserialize json "), std::string::npos);
    EXPECT_TRUE(history->GetSongs().empty());
    EXPECT_EQ(history->GetHighestExperienceByID(12), std::nullopt);

    GameEventManager::MatchEndEvent.Invoke(true);  // other writes leave the history's text alone
    EXPECT_EQ(Stored(), damaged);

    // The first recorded play overwrites the damaged text. One record is left, because the history
    // was taken as empty.
    history->AddOrReplaceSongExperience(1, SongLevel::Normal, 10, 4, 0, 10, 0);
    EXPECT_EQ(SongExperiencesFromJson(Stored(), nullptr)->size(), 1u);
}

TEST_F(PlayerExperienceDataTest, MatchResultsKeepTheLastThree) {
    PlayerExperienceData* history = StartHistory();
    EXPECT_TRUE(history->GetResultsPVP().empty());
    // The results are 1, 0, 0, 1 in order; the oldest falls out on the fourth match and leaves
    // 0-0-1.
    for (bool won : {true, false, false, true}) GameEventManager::MatchEndEvent.Invoke(won);
    EXPECT_EQ(store->GetString(PlayerExperienceData::RESULT_PVP_DATA), "0-0-1");
    EXPECT_EQ(history->GetResultsPVP(), (std::vector<int32_t>{0, 0, 1}));
}

}  // namespace
