// The song list's rules: tabs, filters, the popular order, entry controls, the versus checks.
#include <gtest/gtest.h>

#include "library/catalogue/SongItemInfo.h"
#include "library/songlist/SongListRules.h"

namespace {

using namespace songlist;

// Calls the song list's rules as plain functions, with no scene or stored state. Tables cover the
// tabs and entry controls, where one answer has several fields; single checks cover the popular
// order, texts, entry checks and layout sums. Limits are tested from both sides where the exact
// step matters, and out-of-range input is given to the functions that have a fallback.
TEST(SongListRules, TabsShowOneListAndFilterOnlyTheMainOne) {
    struct Case {
        int32_t index;
        ListView view;
        bool filters;
        MusicGenal genre;
        std::string_view event;
    };
    // Indexes outside 0 to 7 give the same answer as tab 0: the main list, the ALL genre and no
    // event. OwnMusic and Popular are the two views that do not filter.
    const Case cases[] = {
        {0, ListView::Main, true, MusicGenal::ALL, ""},
        {1, ListView::OwnMusic, false, MusicGenal::ALL, "CLICK_TAB_ALL"},
        {2, ListView::Main, true, MusicGenal::Rock, "CLICK_TAB_ROCK"},
        {3, ListView::Main, true, MusicGenal::Piano, "CLICK_TAB_PIANO"},
        {4, ListView::Main, true, MusicGenal::EDM, "CLICK_TAB_EDM"},
        {5, ListView::Main, true, MusicGenal::Pop, "CLICK_TAB_POP"},
        {6, ListView::Popular, false, MusicGenal::ALL, "CLICK_TAB_POPULAR"},
        {7, ListView::Main, true, MusicGenal::Traditional, "CLICK_TAB_TRADITIONAL"},
        {-1, ListView::Main, true, MusicGenal::ALL, ""},
        {8, ListView::Main, true, MusicGenal::ALL, ""},
    };
    for (const Case& c : cases) {
        const TabInfo tab = GetTabInfo(c.index);
        EXPECT_EQ(tab.view, c.view) << c.index;
        EXPECT_EQ(tab.filters, c.filters) << c.index;
        EXPECT_EQ(tab.genre, c.genre) << c.index;
        EXPECT_EQ(tab.analyticsEvent, c.event) << c.index;
    }
    EXPECT_TRUE(IsShownByFilter(MusicGenal::Rock, MusicGenal::Rock));
    EXPECT_FALSE(IsShownByFilter(MusicGenal::Pop, MusicGenal::Rock));
    EXPECT_TRUE(IsShownByFilter(MusicGenal::Pop, MusicGenal::ALL));
    // A song without a genre still shows under ALL.
    EXPECT_TRUE(IsShownByFilter(MusicGenal::None, MusicGenal::ALL));
}

TEST(SongListRules, PopularListKeepsRankedSongsByRankAscendingWithTiesInDisplayOrder) {
    std::vector<SongItemInfo> songs(5);
    // Ranks of 0 and below mean unranked, so ids 11 and 14 drop out. Rank 1 puts id 12 first, and
    // the two songs of rank 3 keep their order, 10 before 13.
    const int32_t ranks[] = {3, 0, 1, 3, -2};
    for (int i = 0; i < 5; ++i) {
        songs[i].id = 10 + i;
        songs[i].pointPopular = ranks[i];
    }
    SongList list;
    // The list points into songs, which was given its full size at the start; growing it now could
    // leave these pointers dangling.
    for (const SongItemInfo& s : songs) list.push_back(&s);
    std::vector<int32_t> ids;
    for (const SongItemInfo* s : PopularSongs(list)) ids.push_back(s->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 10, 13}));
}

TEST(SongListRules, TitlesLoseTheirLastFourCharactersUnlessShorter) {
    EXPECT_EQ(TitleForDisplay("Journey.mp3"), "Journey");
    EXPECT_EQ(TitleForDisplay("abc"), "abc");
    // Exactly four characters are all removed; a title is kept whole only when it has fewer.
    EXPECT_EQ(TitleForDisplay(".mp3"), "");
    EXPECT_EQ(TitleForDisplay(""), "");
    // Four code points, not four bytes: the two-byte letters come off whole.
    EXPECT_EQ(TitleForDisplay("Caf\xC3\xA9 \xC3\xA9t\xC3\xA9"), "Caf\xC3\xA9");
    // Three characters in five bytes: a count by bytes would have cut this title.
    EXPECT_EQ(TitleForDisplay("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

TEST(SongListRules, DifficultyAndProgressTexts) {
    EXPECT_EQ(DifficultyText(SongLevel::Normal, MusicGenal::Rock),
              "Normal        <color=#ff00ffff>Rock</color>");
    EXPECT_EQ(DifficultyText(SongLevel::Legend, MusicGenal::EDM),
              "Legend        <color=#ff00ffff>EDM</color>");
    EXPECT_EQ(ProgressText(0, 1000), "0%");
    // 42.5 percent rounds half up to 43.
    EXPECT_EQ(ProgressText(425, 1000), "43%");
    EXPECT_EQ(ProgressText(1000, 1000), "100%");
    EXPECT_EQ(ProgressText(500, -1), "0%");  // the size is not known yet
    EXPECT_EQ(ProgressText(500, 0), "0%");
    // More bytes than the expected size still read as 100%.
    EXPECT_EQ(ProgressText(2000, 1000), "100%");
}

TEST(SongListRules, EntryControlsFollowTheSongsState) {
    struct Case {
        bool unlocked;
        UnlockType type;
        bool downloaded;
        bool assets;
        ItemControls want;
    };
    // The expected values stand in the order unlockGold, unlockVideo, play, download, goldPrice.
    // The price shows while the song is locked, and download shows only when it is unlocked and
    // its audio is neither downloaded nor in the assets.
    const Case cases[] = {
        // Locked: the unlock button of its kind and the price; a Cash song offers neither button.
        {false, UnlockType::Gold, false, false, {true, false, false, false, true}},
        {false, UnlockType::Video, false, false, {false, true, false, false, true}},
        {false, UnlockType::Cash, false, false, {false, false, false, false, true}},
        // Locked with its audio in the assets: play shows (and does nothing when pressed).
        {false, UnlockType::Gold, false, true, {true, false, true, false, true}},
        {true, UnlockType::Gold, false, false, {false, false, false, true, false}},
        {true, UnlockType::Gold, true, false, {false, false, true, false, false}},
        {true, UnlockType::Gold, false, true, {false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        const ItemControls got = ComputeItemControls(c.unlocked, c.type, c.downloaded, c.assets);
        EXPECT_EQ(got.unlockGold, c.want.unlockGold);
        EXPECT_EQ(got.unlockVideo, c.want.unlockVideo);
        EXPECT_EQ(got.play, c.want.play);
        EXPECT_EQ(got.download, c.want.download);
        EXPECT_EQ(got.goldPrice, c.want.goldPrice);
    }
    // A locked song cannot play even with its audio at hand; an unlocked one needs just one source
    // of audio.
    EXPECT_FALSE(CanPlay(false, true, true));
    EXPECT_TRUE(CanPlay(true, false, true));
    EXPECT_FALSE(CanPlay(true, false, false));
    // Stars are indexed from 0, so a song with 2 stars lights indexes 0 and 1.
    EXPECT_TRUE(IsStarLit(2, 1));
    EXPECT_FALSE(IsStarLit(2, 2));
}

TEST(SongListRules, BattleChecksLivesBeforeGoldAndTheLeagueGoldBeforeLives) {
    // The values are network, total stars, whether a name is needed, lives and gold; here both
    // modes open.
    const EntryFacts ready{true, 40, false, 2, 150};
    EXPECT_EQ(CheckPvpEntry(ready, 20), EntryCheck::Open);
    EXPECT_EQ(CheckLeagueEntry(ready, 35), EntryCheck::Open);

    EntryFacts facts = ready;
    facts.totalStars = 19;
    EXPECT_EQ(CheckPvpEntry(facts, 20), EntryCheck::NotEnoughStars);
    // Exactly the required 20 stars pass, so the check moves on to the missing name.
    facts.totalStars = 20;
    facts.needsName = true;
    EXPECT_EQ(CheckPvpEntry(facts, 20), EntryCheck::NeedName);

    // Neither lives nor gold: each mode names the one it checks first.
    facts = {true, 40, false, 0, 50};
    EXPECT_EQ(CheckPvpEntry(facts, 20), EntryCheck::NeedLife);
    EXPECT_EQ(CheckLeagueEntry(facts, 20), EntryCheck::NeedGold);
    // One life is enough for the battle but not for the league, which opened with two above.
    facts = {true, 40, false, 1, 150};
    EXPECT_EQ(CheckPvpEntry(facts, 20), EntryCheck::Open);
    EXPECT_EQ(CheckLeagueEntry(facts, 20), EntryCheck::NeedLife);
    facts = {true, 40, false, 2, 50};
    EXPECT_EQ(CheckLeagueEntry(facts, 20), EntryCheck::NeedGold);

    facts = ready;
    facts.network = false;
    EXPECT_EQ(CheckPvpEntry(facts, 20), EntryCheck::NoNetwork);
    // The network is checked before the stars: this requirement could not be met either, yet
    // NoNetwork is the answer.
    EXPECT_EQ(CheckLeagueEntry(facts, 999999), EntryCheck::NoNetwork);
    EXPECT_EQ(CheckLeagueEntry(ready, 999999), EntryCheck::NotEnoughStars);
}

TEST(SongListRules, SnappingChooserAndHeadings) {
    // The content scrolled 100 down; the target sits 480 below the content's top.
    const engine::Vector2 moved = SnapContentPosition({0, 100}, {0, 100 - 480});
    // The content's position minus the target's: 100 - (100 - 480) = 480.
    EXPECT_FLOAT_EQ(moved.y, 480);
    EXPECT_FLOAT_EQ(moved.x, 0);
    // Rows go downwards, so the top is negative: 3 * (100 + 10) = 330 below the start.
    EXPECT_FLOAT_EQ(RowTop(3, 100, 10), -330);
    // Gaps count only between rows: 3 * 100 + 2 * 10 = 320. An empty list has height 0, not minus
    // one gap.
    EXPECT_FLOAT_EQ(ListHeight(3, 100, 10), 320);
    EXPECT_FLOAT_EQ(ListHeight(0, 100, 10), 0);
    // Only buttons 2, 3 and 4 choose another level; every other number tried falls back to Easy.
    for (int32_t level : {0, 1, 5, -3, 99})
        EXPECT_EQ(CustomLevelFromButton(level), CustomLevel::Easy) << level;
    EXPECT_EQ(CustomLevelFromButton(2), CustomLevel::Normal);
    EXPECT_EQ(CustomLevelFromButton(3), CustomLevel::Hard);
    EXPECT_EQ(CustomLevelFromButton(4), CustomLevel::Legend);
    EXPECT_EQ(SectionTitle(TitleSongList::Advance), "AMATEUR");
    EXPECT_EQ(SectionTitle(TitleSongList::Veteran), "PROFESSION");
    EXPECT_EQ(SectionTitle(TitleSongList::Exper), "SUPPER STAR");
    EXPECT_EQ(SectionTitle(TitleSongList::Tutorial), "BEGINNER");
    // A value outside the enum gets the BEGINNER heading.
    EXPECT_EQ(SectionTitle(static_cast<TitleSongList>(42)), "BEGINNER");
    // True means locked: 19 stars fall short of 20, and exactly 20 unlock.
    EXPECT_TRUE(CheckLock(19, 20));
    EXPECT_FALSE(CheckLock(20, 20));
    // All is not a level a song row can show by itself, so it borrows the Easy template.
    EXPECT_EQ(TemplateForLevel(SongLevel::All), ItemTemplate::Easy);
    EXPECT_EQ(TemplateForLevel(SongLevel::Legend), ItemTemplate::Legend);
}

}  // namespace
