/*
 * Follows the computer opponent from choice to result. ChooseOpponent picks a past record and
 * whether the bot should win, EnemyAI turns these into a plan of misses and one long run,
 * OpponentPlay judges nodes by that plan, and DecideMatch compares the final points. All the draws
 * come from a generator passed in, so a seed fixes the outcome. Many tests therefore loop over
 * seeds and check bounds rather than exact values.
 */
#include "versus/EnemyAI.h"
#include "versus/MatchRandom.h"
#include "versus/MatchRules.h"
#include "versus/NameLibrary.h"
#include "versus/OpponentChoice.h"
#include "versus/OpponentPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Enough runs for the share checks to have room. At 45 % about 180 of 400 plans should win, with a
// standard deviation near 10, while the limits used are 140 and 220.
constexpr int kSeeds = 400;

// Nodes neither missed nor perfect fill the remaining count, so the parts add up to the total:
// Record(300, 120, 5, 200) leaves 95.
SongExperienceData Record(int32_t total, int32_t maxCombo, int32_t miss, int32_t perfect) {
    return {7, 2, total, maxCombo, miss, perfect, total - miss - perfect, 0};
}

TEST(MatchRandom, RangesFollowTheEngineRules) {
    SeededRandom random(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(versus::RangeInt(random, 2, 4));
    // The whole-number range leaves out its upper bound, so 4 must not turn up, whereas the real
    // range below may reach its own.
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3}));
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(versus::RangeInt(random, 5, 5), 5);
    EXPECT_EQ(versus::RangeInt(random, 4, 1), 4);
    for (int i = 0; i < 200; ++i) {
        const float real = versus::RangeReal(random, 1.1f, 1.3f);
        EXPECT_GE(real, 1.1f);
        EXPECT_LE(real, 1.3f);
    }
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(versus::RoundToEven(2.5), 2);
    EXPECT_EQ(versus::RoundToEven(3.5), 4);
    EXPECT_EQ(versus::RoundToEven(-0.5), 0);
}

TEST(NameLibrary, HoldsTheNamesInGroupsWithRepeats) {
    const auto library = NameLibrary::GetLibrary();
    ASSERT_EQ(library.size(), 245u);
    std::set<std::string_view> distinct(library.begin(), library.end());
    EXPECT_LT(distinct.size(), library.size());  // some names come up more often
    EXPECT_EQ(distinct.count(""), 0u);
    // Hangul, Cyrillic and accented Latin are all there.
    EXPECT_TRUE(distinct.count("민준") && distinct.count("Алексей") && distinct.count("Chloé"));
    // Two generators with the same seed must give the same names, so a draw depends on nothing but
    // the generator passed in.
    SeededRandom a(11), b(11);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(NameLibrary::RandomName(a), NameLibrary::RandomName(b));
}

// In the results 0 is a loss. Three losses always bring the fixed record and a plan to lose; with
// one loss or none, the best record passed in is used as it is.
TEST(OpponentChoice, ALosingStreakMeetsTheFixedWeakOpponent) {
    const SongExperienceData best = Record(300, 120, 5, 200);
    int streakAfterTwo = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SeededRandom random(seed);
        const versus::OpponentChoice three = versus::ChooseOpponent(std::vector<int32_t>{0, 0, 0}, best, {}, random);
        EXPECT_FALSE(three.isWin);
        EXPECT_EQ(three.record, versus::kStreakLoseRecord);
        for (const std::vector<int32_t>& results : {std::vector<int32_t>{}, {1, 1, 0}, {0}}) {
            const versus::OpponentChoice choice = versus::ChooseOpponent(results, best, {}, random);
            EXPECT_EQ(choice.record, best);
        }
        streakAfterTwo += versus::IsStreakLose(std::vector<int32_t>{0, 1, 0}, random) ? 1 : 0;
    }
    // Two losses in three: an even chance.
    EXPECT_GT(streakAfterTwo, kSeeds / 4);
    EXPECT_LT(streakAfterTwo, kSeeds * 3 / 4);
}

// The order is the best record, then the average, then a constant. With neither record the bot is
// always set to lose, while an average still leaves that to the draw.
TEST(OpponentChoice, FallsBackToTheDifficultysAverageThenToTheNoHistoryRecord) {
    const SongExperienceData average = Record(250, 80, 10, 120);
    int wins = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SeededRandom random(seed);
        const versus::OpponentChoice fromAverage = versus::ChooseOpponent({}, std::nullopt, average, random);
        EXPECT_EQ(fromAverage.record, average);
        wins += fromAverage.isWin ? 1 : 0;
        const versus::OpponentChoice none = versus::ChooseOpponent({}, std::nullopt, std::nullopt, random);
        EXPECT_FALSE(none.isWin);
        EXPECT_EQ(none.record, versus::kNoHistoryRecord);
    }
    EXPECT_GT(wins, kSeeds * 35 / 100);  // 45 % winning plans
    EXPECT_LT(wins, kSeeds * 55 / 100);
}

TEST(EnemyAI, LongRunBoundsFromTheRecordsBestCombo) {
    // A static shared by all plans. It has to be set before a plan is built, since the plan takes
    // its Name from it.
    NameLibrary::BotName = "Rival";
    for (int seed = 0; seed < kSeeds; ++seed) {
        SeededRandom random(seed);
        const EnemyAI winning(true, Record(400, 100, 10, 200), random);
        // For a best combo of 100, a bot meant to win gets a run of 110 to 119, above the record,
        // and one meant to lose gets 71 to 85, below it.
        EXPECT_GE(winning.breakCombo, 110);
        EXPECT_LE(winning.breakCombo, 119);
        const EnemyAI losing(false, Record(400, 100, 10, 200), random);
        EXPECT_GE(losing.breakCombo, 71);
        EXPECT_LE(losing.breakCombo, 85);
        EXPECT_GE(losing.idStartCombo, 4);
        // Leaves room for the whole run within the song: with a run of 85 the start is at most
        // 313, so the closing miss falls at node 398 of 400.
        EXPECT_LT(losing.idStartCombo, 400 - losing.breakCombo - 1);
        EXPECT_EQ(winning.Name, "Rival");
    }
}

TEST(EnemyAI, ARecordTooShortForTheDrawsTakesTheLowerBounds) {
    SeededRandom random(5);
    // m = 3: the long run's extra is drawn in [0, 1); 6 nodes leave no room after the run: start at 4.
    const EnemyAI plan(true, Record(6, 3, 1, 2), random);
    EXPECT_EQ(plan.breakCombo, 3);
    EXPECT_EQ(plan.idStartCombo, 4);
    const EnemyAI empty(false, Record(0, 0, 0, 0), random);
    EXPECT_EQ(empty.breakCombo, 0);
    EXPECT_EQ(empty.idStartCombo, 4);
    // A record of no nodes has no share of perfects to work out, so zero or anything below it is
    // accepted.
    EXPECT_LE(empty.PerfectPercent(), 0);
}

TEST(EnemyAI, PerfectPercentIsCappedAt93) {
    SeededRandom random(9);
    const EnemyAI allPerfect(true, Record(200, 200, 0, 200), random);
    const EnemyAI half(false, Record(200, 50, 10, 100), random);
    for (int i = 0; i < 200; ++i) {
        // The record is 100 % perfect, so this value can only come from the cap.
        EXPECT_EQ(allPerfect.PerfectPercent(), EnemyAI::kMaxPerfectPercent);
        const int32_t losing = half.PerfectPercent();
        // 50 × 0.85 is 42.5, and the even neighbour is 42, hence a lower limit of 42 and not 43.
        EXPECT_GE(losing, 42);  // 50 × 0.85, rounded
        EXPECT_LE(losing, 50);
    }
}

// Plays a plan node by node with its own combo and returns the miss pattern.
std::vector<bool> PlayPlan(EnemyAI& plan, int32_t nodes, int32_t& longestOutsideRun) {
    std::vector<bool> misses;
    int32_t combo = 0;
    longestOutsideRun = 0;
    for (int32_t i = 0; i < nodes; ++i) {
        // The plan is told the combo reached so far, because outside its run it may have to miss
        // to keep that combo short.
        const bool miss = plan.IsMiss(combo);
        misses.push_back(miss);
        combo = miss ? 0 : combo + 1;
        // Read after IsMiss, which has moved currIDNode on to the node just judged. Both ends are
        // left out: they are the misses that open and close the run, where the combo is 0 anyway.
        const bool inRun = plan.currIDNode > plan.idStartCombo && plan.currIDNode < plan.idStartCombo + plan.breakCombo;
        if (!inRun)
            longestOutsideRun = std::max(longestOutsideRun, combo);
    }
    return misses;
}

TEST(EnemyAI, MissesToOpenAndCloseItsRunAndNeverInside) {
    for (int seed = 0; seed < 100; ++seed) {
        SeededRandom random(seed);
        for (const bool isWin : {true, false}) {
            EnemyAI plan(isWin, Record(500, 120, 40, 250), random);
            int32_t longestOutside = 0;
            const std::vector<bool> misses = PlayPlan(plan, 500, longestOutside);
            // Nodes are numbered from 1 and the list from 0. A start of 4 with a run of 100 puts
            // the misses at indices 3 and 103, with 99 hits between them.
            const auto start = static_cast<size_t>(plan.idStartCombo - 1);
            const auto end = static_cast<size_t>(plan.idStartCombo + plan.breakCombo - 1);
            // Must stop the test on failure, since misses[end] is read next.
            ASSERT_LT(end, misses.size());
            EXPECT_TRUE(misses[start]) << seed;
            EXPECT_TRUE(misses[end]) << seed;
            for (size_t i = start + 1; i < end; ++i)
                EXPECT_FALSE(misses[i]) << seed << " node " << i;
            if (!isWin) {
                // Outside the run a losing opponent's combo is cut at the latest 1 below the run.
                EXPECT_LE(longestOutside, plan.breakCombo - 1) << seed;
            }
        }
    }
}

TEST(OpponentPlay, NodesOfOneWaveGiveOneComboStepAndScoreOnlyTheBot) {
    SeededRandom random(21);
    // A winning plan from a flawless record: its run starts at node 4 and covers the rest.
    EnemyAI plan(true, Record(400, 390, 0, 400), random);
    OpponentPlay play(plan, random);
    EXPECT_TRUE(play.GetPlan().isWin);
    // Nodes of one wave carry the same index, so raising it by 10 begins a new wave and passing it
    // unchanged stays in the old one.
    int32_t index = 100;
    for (int i = 0; i < 3; ++i)
        play.OnSliceNode(index += 10);  // ordinary play, then the opening miss at the 4th node
    play.OnSliceNode(index += 10);
    ASSERT_EQ(play.missCount, 1);
    EXPECT_EQ(play.comboCount, 0);
    play.OnSliceNode(index += 10);
    play.OnSliceNode(index);  // the same wave: judged, no combo step
    play.OnSliceNode(index);
    EXPECT_EQ(play.comboCount, 1);
    // Every node is judged, including those that add no combo step: three, the miss, then three of
    // one wave.
    EXPECT_EQ(play.perfectCount + play.greatCount + play.missCount, 7);
    EXPECT_GT(play.GetPoint(), 0);
    play.OnSliceNode(index += 10);
    // Called before the best combo is read, so a combo still open at the end can count. Here the
    // opening three nodes beat the last stretch of two.
    play.OnEndSong();
    EXPECT_EQ(play.maxComboCount, std::max(3, play.comboCount));
}

TEST(MatchRules, EqualPointsLoseAndTheWinnerShowsTheWinnings) {
    struct Case {
        int32_t player, opponent;
        bool playerWins;
    };
    for (const Case& c : {Case{5000, 4999, true}, Case{5000, 5000, false}, Case{0, 0, false}, Case{10, 20, false}}) {
        // Built anew for each case because DecideMatch writes isWin and gold into both.
        PlayerPvPInfo player("Me", "", c.player, 0, 0, 0, 0);
        PlayerPvPInfo opponent("Rival", "", c.opponent, 0, 0, 0, 0);
        EXPECT_EQ(versus::DecideMatch(player, opponent, 100), c.playerWins);
        EXPECT_EQ(player.isWin, c.playerWins);
        EXPECT_NE(opponent.isWin, c.playerWins);
        // With a stake of 100 the winner shows 180, which is both stakes less a tenth, and the
        // loser shows 100.
        EXPECT_EQ(player.gold, c.playerWins ? 180 : 100);
        EXPECT_EQ(opponent.gold, c.playerWins ? 100 : 180);
    }
    EXPECT_EQ(versus::CashWinAmount(0), 0);
}

}  // namespace
