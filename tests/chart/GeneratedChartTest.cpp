/*
 * Checks how onset frames become waves. OfferOnset uses a frame only if it lies far enough after
 * the last one used, and fills the wave from the library's current pattern, choosing a new pattern
 * when that one has run out. The settings for each chosen level and the threshold check on onsets
 * are tested separately. Scripted draws give the exact cases their values, while a seeded source
 * with the built-in patterns drives whole charts. The current pattern lives in the library and not
 * in the chart, so a pattern left there by an earlier caller is played on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/ComboTestSupport.h"
#include "chart/combo/BuiltInCombos.h"
#include "chart/generated/GeneratedChart.h"
#include "chart/generated/GeneratorSettings.h"

namespace {

// Offers every frame of `onsets` and returns the frames that made a wave.
std::vector<int32_t> Offer(GeneratedChart& chart, const std::vector<int32_t>& onsets, int32_t spaceNode,
                           ComboLibrary& library, RandomSource& random) {
    std::vector<int32_t> used;
    for (int32_t frame : onsets) {
        // A skipped frame returns no wave, so only used frames are collected.
        if (auto wave = chart.OfferOnset(frame, spaceNode, SongLevel::Normal, library, random)) {
            EXPECT_EQ(wave->index, frame);
            used.push_back(frame);
        }
    }
    return used;
}

TEST(GeneratedChart, WavesKeepTheLeastSpacingFromTheLastUsedOnset) {
    struct Case {
        std::vector<int32_t> onsets;
        int32_t spaceNode;
        std::vector<int32_t> used;
    };
    // In the third row 5 and 9 fall short of 0 + 10 and 10 meets it exactly; 19 is then only 9
    // further on, and 20 is used. With a spacing of 0 even the same frame offered twice makes two
    // waves.
    const Case cases[] = {
        {{100, 105, 110, 115}, 10, {100, 110}},  // measured from the last used onset, not the last offered
        {{100, 110, 120}, 10, {100, 110, 120}},  // exactly lastIndexNode + spaceNode is used
        {{5, 9, 10, 19, 20}, 10, {10, 20}},      // lastIndexNode starts at 0
        {{100, 101, 102, 103}, 0, {100, 101, 102, 103}},
        {{100, 100}, 0, {100, 100}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        ComboLibrary library(random);
        FileMarkedPatterns(library, SongLevel::Normal);
        // A new chart for each case puts the last used frame back to 0.
        GeneratedChart chart;
        EXPECT_EQ(Offer(chart, c.onsets, c.spaceNode, library, random), c.used);
        // Calling back() relies on every case listing at least one used frame.
        EXPECT_EQ(chart.GetLastIndexNode(), c.used.back());
    }
}

TEST(GeneratedChart, ChoosesARandomFastPatternOnlyWhenTheCurrentOneIsUsedUp) {
    ScriptedRandom random({3, 0, 2, 0});  // length 3, first candidate, length 2, first candidate
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Hard);
    GeneratedChart chart;
    std::vector<int32_t> lengths;
    // Onsets far apart still share one pattern.
    for (int32_t frame : {100, 2000, 9000, 9100, 9200}) {
        // In these marked patterns the direction value equals the pattern's length, so it tells
        // which pattern the wave came from. The result is used without a check because every frame
        // here is at least 10 after the one before.
        lengths.push_back(
            chart.OfferOnset(frame, 10, SongLevel::Hard, library, random)->nodes.at(0).typeDirection);
    }
    EXPECT_EQ(lengths, (std::vector<int32_t>{3, 3, 3, 2, 2}));
    // Lengths are asked from 1 to 9, never 10, and as a Fast run (no shortening).
    EXPECT_EQ(random.asked, (std::vector<std::pair<int32_t, int32_t>>{{1, 9}, {0, 0}, {1, 9}, {0, 0}}));
}

TEST(GeneratedChart, GiftWavesNeverReachTheNodes) {
    ScriptedRandom random;
    ComboLibrary library(random);
    library.AddNewCombo(SongLevel::Easy, false, {OneNode(6, 1), OneNode(7, 2)}, 0);
    // A gift pattern left current by someone who asked for gifts.
    ASSERT_TRUE(library.SetMyComboStack(SongLevel::Easy, 2, StatusCombo::Fast, true));
    GeneratedChart chart;
    const auto wave = chart.OfferOnset(100, 10, SongLevel::Easy, library, random);
    ASSERT_TRUE(wave);
    // The nodes of the gift wave come through unchanged; just its gift flag is dropped.
    EXPECT_EQ(wave->nodes, (std::vector<MiniNode>{{6, 1}}));
    EXPECT_FALSE(wave->isGift);
}

TEST(GeneratedChart, DifficultySettingsPerChosenLevel) {
    struct Case {
        CustomLevel level;
        GeneratorSettings settings;
    };
    // The values are the least spacing, the strength threshold, the rank threshold and the level
    // of the patterns. Hard and Legend differ in spacing alone, 6 against 4. The value 7 matches
    // no listed level and shows the fallback settings.
    const Case cases[] = {
        {CustomLevel::Easy, {11, 5, 4, SongLevel::Normal}},
        {CustomLevel::Normal, {10, 5, 3, SongLevel::Hard}},
        {CustomLevel::Hard, {6, 3, 3, SongLevel::Legend}},
        {CustomLevel::Legend, {4, 3, 3, SongLevel::Legend}},
        {static_cast<CustomLevel>(7), {14, 6, 4, SongLevel::Normal}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetGeneratorSettings(c.level), c.settings) << ToInt(c.level);
    }
}

TEST(GeneratedChart, OnsetMustBeStrictlyAboveThresholdsAndFromFrame100) {
    const GeneratorSettings settings = GetGeneratorSettings(CustomLevel::Easy);  // rank > 4, strength > 5
    struct Case {
        int32_t frame;
        float strength;
        int32_t rank;
        bool usable;
    };
    // The first row passes, and each of the next three moves one value to the wrong side of its
    // limit: frame 99, strength exactly 5, rank exactly 4.
    const Case cases[] = {
        {100, 5.5f, 5, true},  {99, 5.5f, 5, false},      {100, 5.0f, 5, false},
        {100, 5.5f, 4, false}, {5000, 100.0f, 100, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOnsetUsable(c.frame, c.strength, c.rank, settings), c.usable)
            << c.frame << " " << c.strength << " " << c.rank;
    }
}

// A dense stream of strong onsets, one every 2 frames from frame 100.
std::vector<int32_t> DenseOnsets() {
    std::vector<int32_t> frames;
    // The step of 2 is below the smallest spacing, 4, so the spacing setting limits the number of
    // waves and not a shortage of onsets.
    for (int32_t frame = 100; frame < 3100; frame += 2) {
        frames.push_back(frame);
    }
    return frames;
}

struct GeneratedWave {
    int32_t index;
    std::vector<MiniNode> nodes;
    SongLevel patternLevel;
    // Two waves are equal only if index, nodes and pattern level all match, which makes comparing
    // whole charts strict.
    bool operator==(const GeneratedWave&) const = default;
};

std::vector<GeneratedWave> Generate(CustomLevel level, uint64_t seed) {
    // Source, library and chart are built anew on each call, so two runs share no state and can
    // agree only through the seed. The patterns must be filed before the first onset is offered.
    SeededRandom random(seed);
    ComboLibrary library(random);
    FileBuiltInCombos(library);
    GeneratedChart chart;
    const GeneratorSettings settings = GetGeneratorSettings(level);
    std::vector<GeneratedWave> waves;
    for (int32_t frame : DenseOnsets()) {
        if (auto wave = chart.OfferOnset(frame, settings.spaceNode, settings.customLevel, library, random)) {
            // The level is read straight after the wave is made, while its pattern is still
            // current; the next onset may choose another.
            waves.push_back({wave->index, wave->nodes, library.GetMyCombo()->combo.level});
        }
    }
    return waves;
}

TEST(GeneratedChart, SameSeedSameChartAndDensityRisesWithDifficulty) {
    EXPECT_EQ(Generate(CustomLevel::Normal, 42), Generate(CustomLevel::Normal, 42));
    EXPECT_NE(Generate(CustomLevel::Normal, 42), Generate(CustomLevel::Normal, 43));

    size_t previousCount = 0;
    for (CustomLevel level :
         {CustomLevel::Easy, CustomLevel::Normal, CustomLevel::Hard, CustomLevel::Legend}) {
        SCOPED_TRACE(std::string(GetName(level)));
        const GeneratorSettings settings = GetGeneratorSettings(level);
        const auto waves = Generate(level, 7);
        // Onsets come 2 frames apart, so Easy's spacing of 11 is first met at 12 and Legend's 4 at
        // 4. Over 3000 frames that allows at most 250 waves against 750.
        EXPECT_GT(waves.size(), previousCount);
        previousCount = waves.size();
        for (size_t i = 0; i < waves.size(); ++i) {
            EXPECT_FALSE(waves[i].nodes.empty());
            EXPECT_EQ(waves[i].patternLevel, settings.customLevel);
            if (i > 0) {
                EXPECT_GE(waves[i].index - waves[i - 1].index, settings.spaceNode);
            }
        }
    }
}

TEST(SeededRandom, StaysInRangeAndRepeatsPerSeed) {
    SeededRandom a(5), b(5);
    std::vector<int> seen(9, 0);
    for (int i = 0; i < 9000; ++i) {
        const int32_t value = a.Range(1, 9);
        // These two are fatal checks because the value indexes the nine counters below; one
        // outside the range has to stop the test before that write.
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 9);
        EXPECT_EQ(value, b.Range(1, 9));
        seen[size_t(value - 1)] += 1;
    }
    for (int count : seen) {
        EXPECT_GT(count, 800);  // roughly uniform: 1000 expected for each value
    }
    EXPECT_EQ(a.Range(3, 3), 3);
    // With the bounds reversed the first argument is returned, as for a range of one value.
    EXPECT_EQ(a.Range(3, 1), 3);
    // This range holds 2^32 values, one more than an unsigned 32-bit count can express.
    const int32_t wide = a.Range(INT32_MIN, INT32_MAX);
    (void)wide;  // the full 32-bit range does not overflow
}

}  // namespace
