/*
 * Checks the built-in combo table against fixed totals, then the library that is filled from it.
 * The first two tests parse each row's text into waves and tally levels, gifts, nodes, directions
 * and lanes. The next two file the table into a ComboLibrary and look at the packs it offers per
 * length, and the last one tries the wave parser on good and bad text. The totals depend on each
 * other, so a changed pattern usually means new figures in more than one test.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "chart/ComboTestSupport.h"
#include "chart/combo/BuiltInComboTable.h"
#include "chart/combo/BuiltInCombos.h"
#include "engine/Log.h"

namespace {

// The figures below describe the hand-made table as designed; any slip in transcribing a pattern
// changes at least one of them.

TEST(BuiltInCombos, TableHasTheDesignedLevelsGiftsAndShape) {
    const auto table = GetBuiltInComboTable();
    ASSERT_EQ(table.size(), 135u);

    std::map<SongLevel, int> perLevel;
    std::vector<std::pair<int32_t, int32_t>> gifts;  // (length, gift wave)
    for (const BuiltInComboRow& row : table) {
        // Names the row's own text in a failure, since the table has no other key to find it by.
        SCOPED_TRACE(std::string(row.waves));
        perLevel[row.level] += 1;
        const auto waves = ParseComboWaves(row.waves);
        ASSERT_TRUE(waves.has_value());
        // The length is written in the row as well as implied by its text, and the two must agree.
        EXPECT_EQ(static_cast<int32_t>(waves->size()), row.length);
        // Gift waves occur only in rows of level All. They are gathered in table order, so the
        // comparison below also fixes the order of those rows.
        if (row.indexGift != kNoGiftWave) {
            EXPECT_EQ(row.level, SongLevel::All);
            gifts.emplace_back(row.length, row.indexGift);
        }
    }
    // The five figures add up to the 135 rows: 16 + 33 + 39 + 40 + 7.
    EXPECT_EQ(perLevel, (std::map<SongLevel, int>{{SongLevel::Easy, 16},
                                                  {SongLevel::Normal, 33},
                                                  {SongLevel::Hard, 39},
                                                  {SongLevel::Legend, 40},
                                                  {SongLevel::All, 7}}));
    EXPECT_EQ(gifts, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}}));
}

TEST(BuiltInCombos, TableHasTheDesignedWavesAndDirections) {
    int waves = 0;
    std::map<size_t, int> wavesByNodeCount;
    std::map<int32_t, int> cellsByDirection;
    std::set<int32_t> lanesUsed;
    for (const BuiltInComboRow& row : GetBuiltInComboTable()) {
        const auto parsed = ParseComboWaves(row.waves);
        ASSERT_TRUE(parsed.has_value());
        for (const Wave& wave : *parsed) {
            waves += 1;
            const auto nodes = ToMiniNodes(wave);
            // A wave that gave no nodes would be counted under 0 and fail the comparison, as that
            // key is not expected.
            wavesByNodeCount[nodes.size()] += 1;
            for (const MiniNode& node : nodes) {
                cellsByDirection[node.typeDirection] += 1;
                lanesUsed.insert(node.idLane);
            }
        }
    }
    EXPECT_EQ(waves, 658);
    // These agree with the other totals: 362 + 257 + 39 = 658 waves, and 362 + 2 * 257 + 3 * 39 =
    // 993 nodes, which is also the sum of the directions below.
    EXPECT_EQ(wavesByNodeCount, (std::map<size_t, int>{{1, 362}, {2, 257}, {3, 39}}));
    using enum TypeDirection;
    EXPECT_EQ(cellsByDirection, (std::map<int32_t, int>{{ToInt(All), 280},
                                                        {ToInt(Right), 140},
                                                        {ToInt(Left), 129},
                                                        {ToInt(Bomb), 121},
                                                        {ToInt(DownLeft), 81},
                                                        {ToInt(UpRight), 78},
                                                        {ToInt(UpLeft), 52},
                                                        {ToInt(Up), 40},
                                                        {ToInt(DownRight), 40},
                                                        {ToInt(Down), 32}}));
    EXPECT_EQ(lanesUsed, (std::set<int32_t>{3, 4, 5, 6, 7, 8}));  // the middle and bottom rows only
}

TEST(BuiltInCombos, FiledLibraryOffersTheDesignedCountsPerLevelAndLength) {
    // Per length 1..10, patterns at Easy, Easy with a gift wave, Normal, Normal+gift, Hard, Hard+gift,
    // Legend, Legend+gift.
    using Counts = std::array<int, 8>;
    // Rows of level All are spread over Easy, Normal and Hard but not Legend. The columns show it:
    // the two without a gift raise Easy from 16 to 18, Normal from 33 to 35 and Hard from 39 to
    // 41, while Legend stays at 40. The five with a gift appear once in each of the three gift
    // columns, at lengths 3 to 7.
    const Counts expected[10] = {
        {2, 0, 4, 0, 5, 0, 4, 0}, {2, 0, 3, 0, 6, 0, 6, 0}, {3, 1, 4, 1, 6, 1, 6, 0},
        {2, 1, 5, 1, 4, 1, 5, 0}, {2, 1, 4, 1, 4, 1, 4, 0}, {2, 1, 4, 1, 4, 1, 3, 0},
        {1, 1, 3, 1, 3, 1, 3, 0}, {1, 0, 3, 0, 4, 0, 4, 0}, {2, 0, 3, 0, 3, 0, 3, 0},
        {1, 0, 2, 0, 2, 0, 2, 0},
    };
    ScriptedRandom random;
    ComboLibrary library(random);
    // The log counts are shared by the process, so they are cleared just before filing; an error
    // counted afterwards comes from the filing itself.
    engine::Log::ResetCounts();
    FileBuiltInCombos(library);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);

    for (int32_t length = 1; length <= 10; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        Counts got{};
        for (const Combo& combo : library.GetPack(length).combos) {
            EXPECT_EQ(combo.GetLength(), length);
            EXPECT_FALSE(combo.isFast);
            // Each level takes a pair of columns, without and with a gift, so a Normal combo with
            // a gift lands in 2 + 1 = 3. Any other level gives -100, which the ASSERT below stops
            // before it is used as an index.
            const int column = combo.level == SongLevel::Easy     ? 0
                               : combo.level == SongLevel::Normal ? 2
                               : combo.level == SongLevel::Hard   ? 4
                               : combo.level == SongLevel::Legend ? 6
                                                                  : -100;  // All is never filed as such
            ASSERT_GE(column, 0);
            got[size_t(column + (combo.HasGiftWave() ? 1 : 0))] += 1;
        }
        EXPECT_EQ(got, expected[length - 1]);
    }
}

TEST(BuiltInCombos, EasySingleWavePackHoldsTheTwoAllNodePatternsInFilingOrder) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileBuiltInCombos(library);
    std::vector<std::vector<MiniNode>> easy;
    for (const Combo& combo : library.GetPack(1).combos) {
        if (combo.level == SongLevel::Easy) {
            easy.push_back(ToMiniNodes(combo.comboMatrix[0]));
        }
    }
    const int32_t all = ToInt(TypeDirection::All);
    // Each pair is a lane and a direction. Comparing vectors checks the order too: the pattern in
    // lane 7 was filed before the one in lane 6.
    EXPECT_EQ(easy, (std::vector<std::vector<MiniNode>>{{{7, all}}, {{6, all}}}));
}

// A wave is exactly nine characters, and waves are parted by exactly one space. The failing cases
// each break one rule: empty text, eight characters, ten, a double space, a trailing space, a
// zero, and a small letter.
TEST(BuiltInCombos, WaveTextParsing) {
    struct Case {
        std::string_view text;
        bool ok;
        size_t waves;
    };
    const Case cases[] = {
        {"......9.3", true, 1},   {"......9.3 .......A.", true, 2}, {"", false, 0},
        {"......9.", false, 0},   {"......9.3.", false, 0},         {"......9.3  .......A.", false, 0},
        {"......9.3 ", false, 0}, {"......0.3", false, 0},          {"......a.3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const auto waves = ParseComboWaves(c.text);
        EXPECT_EQ(waves.has_value(), c.ok);
        // The number of waves means something only when the text was accepted, and reading it from
        // an empty optional would be undefined.
        if (waves) {
            EXPECT_EQ(waves->size(), c.waves);
        }
    }
    const auto waves = ParseComboWaves("A.......9");
    // Shows the encoding by position: a dot is 0, a digit is its own value and A is 10, with the
    // first character going to the first cell.
    EXPECT_EQ((*waves)[0], (Wave{10, 0, 0, 0, 0, 0, 0, 0, 9}));
}

}  // namespace
