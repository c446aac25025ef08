/*
 * Checks the medal rows against the rank that a star total gives: their texts and order, the row
 * marked as current and the number of rows reached. GetRankByTotalStar turns the stars into a
 * rank, with which each row's rank is then compared.
 */
#include "core/PlayerInfo.h"
#include "rewards/medals/MedalRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MedalRowsTest, OneRowPerRankLegendLast) {
    std::vector<std::string> texts;
    for (PlayerRank rank : GetMedalRanks()) texts.push_back(GetMedalRowText(rank));
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Noob 0", "Advance 10", "Veteran 40", "Master 70", "Legend 110"}));
}

// Which row carries the arrow, and which rows are reached, for a player's total stars.
TEST(MedalRowsTest, TheArrowMarksTheRankOfTheTotalStars) {
    struct Case {
        int32_t stars;
        const char* arrowRow;
        int reachedRows;
    };
    // The totals sit on both sides of a threshold: 9 stays in the first row and 10 enters the
    // second. 500 stays in the last.
    const Case cases[] = {{0, "Noob 0", 1},       {9, "Noob 0", 1},      {10, "Advance 10", 2},
                          {69, "Veteran 40", 3},  {70, "Master 70", 4},  {109, "Master 70", 4},
                          {110, "Legend 110", 5}, {500, "Legend 110", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const PlayerRank currRank = GetRankByTotalStar(c.stars);
        // Collecting all matches makes a second arrow fail the test as well as a missing one.
        std::vector<std::string> arrows;
        int reached = 0;
        for (PlayerRank rank : GetMedalRanks()) {
            if (IsCurrentRank(rank, currRank))
                arrows.push_back(GetMedalRowText(rank));
            reached += IsRankReached(rank, currRank) ? 1 : 0;
        }
        EXPECT_EQ(arrows, std::vector<std::string>{c.arrowRow});
        EXPECT_EQ(reached, c.reachedRows);
    }
}

}  // namespace
