/*
 * Exercises the pattern library on its own, without a scene. Patterns are filed with AddNewCombo,
 * one is made current by SetMyComboStack from a level, length, tempo and gift permission, and its
 * waves are then taken in turn with GetWaveLane until HaveNextWaveLane turns false. The random
 * source is scripted, so a test decides what is drawn and can also read back the ranges that were
 * asked for. The library remembers the current pattern and its position between calls, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "chart/ComboTestSupport.h"
#include "engine/Log.h"

namespace {

using enum TypeDirection;
// This is the direction All, not the song level of the same name, converted to the plain integer
// that a wave stores for each lane.
constexpr int32_t kAll = ToInt(All);

TEST(ComboLibrary, RefusesPatternsLongerThanTheLargestPack) {
    ScriptedRandom random;
    ComboLibrary library(random);
    // The largest pack is for 10 waves, so 11 is the first length refused; the last step of this
    // test files 10 to show the limit itself is accepted.
    library.AddNewCombo(SongLevel::Easy, false, std::vector<Wave>(11, OneNode(4, 1)), kNoGiftWave);
    EXPECT_EQ(engine::Log::LastLine(), "error: Does not have combo by 10 stack.");
    library.AddNewCombo(SongLevel::Easy, false, {}, kNoGiftWave);
    EXPECT_EQ(engine::Log::LastLine(), "error: A combo pattern needs at least one wave.");
    // Runs one past both ends: GetPack must give an empty pack for 0 and 11 as well.
    for (int32_t n = 0; n <= 11; ++n) {
        EXPECT_TRUE(library.GetPack(n).combos.empty()) << n;
    }
    library.AddNewCombo(SongLevel::Easy, false, std::vector<Wave>(10, OneNode(4, 1)), kNoGiftWave);
    EXPECT_EQ(library.GetPack(10).combos.size(), 1u);
}

TEST(ComboLibrary, LevelAllFilesEasyNormalAndHardCopiesButNotLegend) {
    ScriptedRandom random;
    ComboLibrary library(random);
    // Waves count from 0, so gift index 1 names the second of the two waves, and two waves put the
    // copies in the pack for length 2.
    library.AddNewCombo(SongLevel::All, true, {OneNode(6, kAll), OneNode(7, kAll)}, 1);
    std::vector<SongLevel> levels;
    for (const Combo& combo : library.GetPack(2).combos) {
        levels.push_back(combo.level);
        EXPECT_TRUE(combo.isFast);
        EXPECT_EQ(combo.indexGift, 1);
    }
    EXPECT_EQ(levels, (std::vector<SongLevel>{SongLevel::Easy, SongLevel::Normal, SongLevel::Hard}));
    // All is never a level of its own, so asking for it finds nothing.
    EXPECT_FALSE(library.SetMyComboStack(SongLevel::All, 2, StatusCombo::Fast, true));
    EXPECT_FALSE(library.SetMyComboStack(SongLevel::Legend, 2, StatusCombo::Fast, true));
    EXPECT_FALSE(library.HaveNextWaveLane());
}

TEST(ComboLibrary, SlowRunsAskForAShorterPattern) {
    // (asked length, tempo) -> the random range asked for the length, and the length played.
    struct Case {
        int32_t asked;
        StatusCombo tempo;
        // The first scripted draw. In the rows without a length range it goes to the pick among
        // candidates instead, where the range 0 to 0 clamps it to 0.
        int32_t draw;
        std::vector<std::pair<int32_t, int32_t>> lengthRange;  // empty: no random length
        int32_t played;
    };
    // A Slow run of n asks for a length from 1 to n - 1. For n = 1 that is the reversed range {1,
    // 0}, for which the source returns the lower bound, so the run keeps length 1. For n = 2 the
    // range is {1, 1}, and the scripted 5 is clamped to 1.
    const Case cases[] = {
        {1, StatusCombo::Slow, 5, {{1, 0}}, 1},   // a Slow run of 1 stays 1
        {2, StatusCombo::Slow, 5, {{1, 1}}, 1},   // a Slow run of 2 always becomes 1
        {10, StatusCombo::Slow, 9, {{1, 9}}, 9},  // a Slow run of 10: anything from 1 to 9
        {10, StatusCombo::Slow, 3, {{1, 9}}, 3}, {7, StatusCombo::Average, 1, {}, 7},
        {10, StatusCombo::Fast, 1, {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked) + " " + std::string(GetName(c.tempo)));
        ScriptedRandom random({c.draw});
        ComboLibrary library(random);
        // Files a single pattern per length, so the length alone decides which pattern is played.
        FileMarkedPatterns(library, SongLevel::Normal);
        ASSERT_TRUE(library.SetMyComboStack(SongLevel::Normal, c.asked, c.tempo, false));
        auto asked = random.asked;
        asked.pop_back();  // the last draw picks among the candidates
        EXPECT_EQ(asked, c.lengthRange);
        EXPECT_EQ(library.GetMyCombo()->combo.GetLength(), c.played);
    }
}

TEST(ComboLibrary, PicksUniformlyAmongMatchingPatternsOnly) {
    ScriptedRandom random({2});
    ComboLibrary library(random);
    library.AddNewCombo(SongLevel::Hard, false, {OneNode(3, 1)}, kNoGiftWave);
    library.AddNewCombo(SongLevel::Easy, false, {OneNode(4, 1)}, kNoGiftWave);
    library.AddNewCombo(SongLevel::Hard, false, {OneNode(5, 1)}, 0);  // gift wave: only when asked
    library.AddNewCombo(SongLevel::Hard, false, {OneNode(6, 1)}, kNoGiftWave);
    library.AddNewCombo(SongLevel::Hard, false, {OneNode(7, 1)}, kNoGiftWave);

    // The candidates keep their filing order, lanes 3, 6 and 7, so the scripted draw of 2 lands on
    // lane 7. The Easy pattern and the gift pattern take up no place in that count.
    ASSERT_TRUE(library.SetMyComboStack(SongLevel::Hard, 1, StatusCombo::Fast, false));
    EXPECT_EQ(random.asked.back(), (std::pair<int32_t, int32_t>{0, 2}));  // lanes 3, 6, 7
    // Starts as true so that the check below proves the flag is overwritten for a wave without a
    // gift.
    bool isGift = true;
    EXPECT_EQ(library.GetWaveLane(isGift), (std::vector<MiniNode>{{7, 1}}));
    EXPECT_FALSE(isGift);

    ASSERT_TRUE(library.SetMyComboStack(SongLevel::Hard, 1, StatusCombo::Fast, true));
    EXPECT_EQ(random.asked.back(), (std::pair<int32_t, int32_t>{0, 3}));  // lanes 3, 5, 6, 7
}

TEST(ComboLibrary, PlaysWavesInOrderWithNodesByLaneAndTheGiftFlagOnItsWave) {
    ScriptedRandom random;
    ComboLibrary library(random);
    Wave crossed{};
    // Lane 8 is filled before lane 6 on purpose: the wave is indexed by lane, so the nodes still
    // come out as 6, then 8. Lanes left at 0 give no node.
    crossed[8] = ToInt(Bomb);
    crossed[6] = ToInt(Left);
    library.AddNewCombo(SongLevel::Normal, false, {OneNode(7, kAll), crossed, OneNode(3, ToInt(Right))}, 1);
    EXPECT_FALSE(library.HaveNextWaveLane());

    ASSERT_TRUE(library.SetMyComboStack(SongLevel::Normal, 3, StatusCombo::Fast, true));
    bool isGift = false;
    EXPECT_EQ(library.GetWaveLane(isGift), (std::vector<MiniNode>{{7, kAll}}));
    EXPECT_FALSE(isGift);
    EXPECT_EQ(library.GetWaveLane(isGift), (std::vector<MiniNode>{{6, ToInt(Left)}, {8, ToInt(Bomb)}}));
    EXPECT_TRUE(isGift);
    EXPECT_TRUE(library.HaveNextWaveLane());
    EXPECT_EQ(library.GetWaveLane(isGift), (std::vector<MiniNode>{{3, ToInt(Right)}}));
    EXPECT_FALSE(isGift);
    EXPECT_FALSE(library.HaveNextWaveLane());
    // Past the end: no nodes, no gift, no crash.
    EXPECT_TRUE(library.GetWaveLane(isGift).empty());
    EXPECT_FALSE(isGift);
}

TEST(ComboLibrary, ChoosingReplacesAnUnfinishedPatternAndFailingLeavesNone) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Easy);
    ASSERT_TRUE(library.SetMyComboStack(SongLevel::Easy, 5, StatusCombo::Fast, false));
    bool isGift = false;
    // Takes one wave of five, which leaves the pattern unfinished for the next choice to replace.
    library.GetWaveLane(isGift);
    ASSERT_TRUE(library.SetMyComboStack(SongLevel::Easy, 2, StatusCombo::Fast, false));
    // The position starts over with the new pattern; carrying over the old one would skip its
    // first wave.
    EXPECT_EQ(library.GetMyCombo()->idWave, 0);
    EXPECT_EQ(library.GetMyCombo()->combo.GetLength(), 2);

    for (int32_t length : {0, 11, -3}) {
        // A valid choice is made anew in each round, so that every failing call has a current
        // pattern to clear.
        ASSERT_TRUE(library.SetMyComboStack(SongLevel::Easy, 2, StatusCombo::Fast, false));
        EXPECT_FALSE(library.SetMyComboStack(SongLevel::Easy, length, StatusCombo::Fast, false)) << length;
        EXPECT_FALSE(library.HaveNextWaveLane());
    }
}

}  // namespace
