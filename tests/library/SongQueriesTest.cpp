// Song questions without a scene: display order, battle songs by rank, the next song to unlock,
// lookups with their fallback, and the rank from stored stars.
#include "core/PlayerInfo.h"
#include <gtest/gtest.h>

#include <set>

#include "CatalogueFixture.h"
#include "core/PrefsKey.h"
#include "library/catalogue/PlayerStanding.h"
#include "library/catalogue/SongQueries.h"

namespace {

using catalogue_test::MakeSong;
using catalogue_test::MakeValidCatalogue;

// Checks the song questions as plain functions over small hand-made lists, with sets of ids
// standing in for the downloaded files. Results are lists of pointers into the source songs, so
// they are reduced to ids here and compared as whole vectors, which tests content and order
// together. The last two tests also depend on stored state, unlock flags and stars, and therefore
// run on a fixture that supplies a preference store.
std::vector<int32_t> Ids(const SongList& songs) {
    std::vector<int32_t> ids;
    for (const SongItemInfo* song : songs) ids.push_back(song->id);
    return ids;
}

// The set is moved into the lambda, so the filter owns its ids and stays valid after the argument
// is gone.
SongFilter DownloadedIds(std::set<int32_t> ids) {
    return [ids = std::move(ids)](const SongItemInfo& song) { return ids.count(song.id) > 0; };
}

TEST(SongQueries, DisplayOrderIsDifficultyThenIdAndLeavesTheListAlone) {
    const std::vector<SongItemInfo> songs = {
        MakeSong(5, SongLevel::Hard), MakeSong(9, SongLevel::Easy),   MakeSong(3, SongLevel::Normal),
        MakeSong(2, SongLevel::Easy), MakeSong(1, SongLevel::Legend), MakeSong(7, SongLevel::Normal),
        MakeSong(4, SongLevel::All),
    };
    // Easy gives 2 and 9, Normal 3 and 7, Hard 5, and then All with 4 comes before Legend with 1.
    // The level decides first, so id 1 ends up last.
    EXPECT_EQ(Ids(SortListSong(songs)), (std::vector<int32_t>{2, 9, 3, 7, 5, 4, 1}));
    // Sorting yields a separate list of pointers, so the source still begins with song 5.
    EXPECT_EQ(songs.front().id, 5);

    // Equal keys keep their order (the sort is stable); any list can be sorted.
    std::vector<SongItemInfo> twins = {MakeSong(6, SongLevel::Easy), MakeSong(6, SongLevel::Easy)};
    // Both songs have the same level and id, so the title is the one way to see which came first.
    twins[0].title = "first.mp3";
    const SongList sorted = SortListSong(SongList{&twins[0], &twins[1]});
    EXPECT_EQ(sorted[0]->title, "first.mp3");
    EXPECT_TRUE(SortListSong(SongList{}).empty());
}

TEST(SongQueries, BattleSongsFollowTheRankAndFallBackToNormal) {
    const GameDataScriptable data = MakeValidCatalogue();  // Easy 1 2, Normal 3 4, Hard 5 6, Legend 7 8
    struct Case {
        PlayerRank rank;
        std::set<int32_t> downloaded;
        std::vector<int32_t> expected;
    };
    // Noob draws Easy songs, Advance and Veteran Normal, Master and Legend Hard. Song 7 is
    // downloaded in many cases yet never expected, because no rank is given Legend songs. The
    // fallback goes to Normal and no further: Master with 1 and 7 gets an empty list, not the Easy
    // song.
    const Case cases[] = {
        {PlayerRank::Noob, {1, 3, 5, 7}, {1}},
        {PlayerRank::Advance, {1, 3, 5, 7}, {3}},
        {PlayerRank::Veteran, {1, 3, 4, 5, 7}, {3, 4}},
        {PlayerRank::Master, {1, 3, 5, 7}, {5}},
        {PlayerRank::Legend, {1, 3, 6, 7}, {6}},
        {static_cast<PlayerRank>(55), {1, 3}, {1}},  // a value between ranks counts as Noob
        {PlayerRank::Legend, {1, 3, 4, 7}, {3, 4}},  // no Hard song downloaded: the Normal ones
        {PlayerRank::Noob, {3, 7}, {3}},
        {PlayerRank::Master, {1, 7}, {}},  // neither Hard nor Normal downloaded
        {PlayerRank::Advance, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.rank));
        EXPECT_EQ(Ids(GetListSongPvp(data.ListSong, c.rank, DownloadedIds(c.downloaded))), c.expected);
    }
}

TEST(SongQueries, BatchDownloadFetchesTheRanksSongsStillMissing) {
    GameDataScriptable data = MakeValidCatalogue();
    // Here the filter works the other way round: downloaded songs drop out. Veteran maps to Normal
    // songs 3 and 4, and with 3 present only 4 is left to fetch.
    EXPECT_EQ(Ids(GetListDownloadByRank(data.ListSong, PlayerRank::Veteran, DownloadedIds({3}))),
              std::vector<int32_t>{4});
    EXPECT_EQ(Ids(GetListDownloadByRank(data.ListSong, PlayerRank::Master, DownloadedIds({}))),
              (std::vector<int32_t>{5, 6}));
    // Audio that is part of the installed content needs no download.
    data.ListSong[4].songInfo.audioClip = std::make_shared<engine::AudioClip>();
    EXPECT_EQ(Ids(GetListDownloadByRank(data.ListSong, PlayerRank::Master, DownloadedIds({}))),
              std::vector<int32_t>{6});
}

TEST(SongQueries, DifficultyCheckByRank) {
    struct Case {
        PlayerRank rank;
        std::vector<SongLevel> accepted;
    };
    const std::vector<SongLevel> all = {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::All,
                                        SongLevel::Legend};
    // This mapping differs from the battle list: Veteran accepts Hard here but is given Normal
    // songs there, and Master accepts Legend instead of Hard. Changing one must not be assumed to
    // change the other.
    const Case cases[] = {
        {PlayerRank::Noob, {SongLevel::Easy}},
        {PlayerRank::Advance, {SongLevel::Normal}},
        {PlayerRank::Veteran, {SongLevel::Hard}},
        {PlayerRank::Master, {SongLevel::Legend}},
        {PlayerRank::Legend, all},
    };
    for (const Case& c : cases) {
        // Each rank is tried with all five levels, so a level missing from its accepted list must
        // be rejected, not merely left untested.
        for (SongLevel level : all) {
            const bool expected = std::count(c.accepted.begin(), c.accepted.end(), level) > 0;
            EXPECT_EQ(CheckValidSong(level, c.rank), expected) << ToInt(c.rank) << " " << GetName(level);
        }
    }
}

TEST(SongQueries, LookupsFallBackToTheFirstSong) {
    const GameDataScriptable data = MakeValidCatalogue();
    EXPECT_EQ(FindSongById(data.ListSong, 6)->id, 6);
    // Comparing addresses shows that the result points into the list passed in, so that list must
    // outlive it. Callers cannot tell a fallback from a hit without checking the id, and an empty
    // list gives null.
    EXPECT_EQ(FindSongById(data.ListSong, 404), &data.ListSong.front());
    EXPECT_EQ(FindSongById({}, 1), nullptr);

    GameDataScriptable withRemoved = MakeValidCatalogue();
    withRemoved.ListSong[2].isRemoveSong = true;  // Normal song 3
    EXPECT_EQ(Ids(GetSongsByMode(withRemoved.ListSong, SongLevel::Normal)), std::vector<int32_t>{4});
    // All is compared like any other level and is no wildcard: no song here has it, so the result
    // is empty.
    EXPECT_TRUE(GetSongsByMode(withRemoved.ListSong, SongLevel::All).empty());
}

class SongStateTest : public catalogue_test::PrefsFixture {};

TEST_F(SongStateTest, NextSongToUnlockIsTheFirstLockedVideoSongInDisplayOrder) {
    std::vector<SongItemInfo> songs = {
        MakeSong(30, SongLevel::Hard, 500, UnlockType::Video),
        MakeSong(20, SongLevel::Normal, 500, UnlockType::Gold),
        MakeSong(12, SongLevel::Normal, 0, UnlockType::Video),  // free, so unlocked
        MakeSong(15, SongLevel::Normal, 400, UnlockType::Video),
        MakeSong(40, SongLevel::Easy, 300, UnlockType::Cash),
    };
    // In display order the songs are 40, 12, 15, 20, 30. Song 40 unlocks with Cash and 12 is free,
    // so 15 is the first locked Video song. Once it is unlocked, 20 is passed over as Gold and 30
    // follows.
    EXPECT_EQ(CheckSongNextUnlock(songs)->id, 15);
    songs[3].SetUnlock(true);
    EXPECT_EQ(CheckSongNextUnlock(songs)->id, 30);
    songs[0].SetUnlock(true);
    // Songs 20 and 40 have not been unlocked, but neither is a Video song, so the answer is null
    // and callers must expect that.
    EXPECT_EQ(CheckSongNextUnlock(songs), nullptr);
}

TEST_F(SongStateTest, RankComesFromTheStoredStarsOfTheCatalogueSongs) {
    struct Case {
        int32_t stars;
        PlayerRank rank;
    };
    // The cases sit on both sides of each threshold: 10, 40, 70 and 110 stars begin a new rank,
    // and one star less still belongs to the rank below. Negative totals count as Noob.
    const Case cases[] = {{-3, PlayerRank::Noob},    {0, PlayerRank::Noob},     {9, PlayerRank::Noob},
                          {10, PlayerRank::Advance}, {39, PlayerRank::Advance}, {40, PlayerRank::Veteran},
                          {69, PlayerRank::Veteran}, {70, PlayerRank::Master},  {109, PlayerRank::Master},
                          {110, PlayerRank::Legend}, {5000, PlayerRank::Legend}};
    for (const Case& c : cases) EXPECT_EQ(GetRankByTotalStar(c.stars), c.rank) << c.stars;

    const GameDataScriptable data = MakeValidCatalogue();
    store->SetInt(SongAchievementStarKey(1), 3);
    store->SetInt(SongAchievementStarKey(8), 2);
    store->SetInt(SongAchievementStarKey(99), 3);  // no catalogue song: not counted
    // The sum runs over the catalogue's songs, not over the stored keys: 3 for song 1 plus 2 for
    // song 8 gives 5, and the six songs without a stored value add nothing.
    EXPECT_EQ(GetStoredTotalStar(data.ListSong), 5);
}

}  // namespace
