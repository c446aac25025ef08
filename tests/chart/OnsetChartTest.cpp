/*
 * Feeds a synthetic song to the wave generator and checks how the chart depends on level and seed.
 * Generate builds its own random source and combo library on every call, so no state passes
 * between levels or between the two runs with one seed. The test needs strictly more waves at each
 * step from Easy to Legend, then checks the strength limit directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/combo/BuiltInCombos.h"
#include "chart/generated/OnsetChart.h"

#if __has_include("chart/analysis/Onset.h")
#include "chart/analysis/Onset.h"
// Compile-time check that the analysis's own onset type meets the ChartOnset concept; skipped
// where its header can't be found.
static_assert(ChartOnset<analysis::Onset>);
#endif

namespace {

// Shaped like the analysis's onsets.
struct TestOnset {
    int32_t frame = 0;
    double time = 0.0;
    float strength = 0.0f;
    int32_t rank = 0;
};

// A fixture of onsets, one per frame: mostly strong, every third of middling strength (usable from
// Hard up), every fifth weak (never usable).
std::vector<TestOnset> SongOnsets() {
    std::vector<TestOnset> onsets;
    for (int32_t i = 0; i < 1800; ++i) {
        const int32_t frame = 60 + i;
        // Weak is tested first below, so i = 15, a multiple of both 5 and 3, gets 2 and not 4.
        const bool weak = i % 5 == 0;
        const bool middling = i % 3 == 0;
        onsets.push_back({frame, frame / 30.0,
                          weak       ? 2.0f
                          : middling ? 4.0f
                                     : 9.0f,
                          weak       ? 2
                          : middling ? 4
                                     : 9});
    }
    return onsets;
}

std::vector<ChartWave> Generate(CustomLevel level, uint64_t seed) {
    SeededRandom random(seed);
    ComboLibrary combos(random);
    FileBuiltInCombos(combos);
    const auto onsets = SongOnsets();
    return GenerateWavesFromOnsets(std::span<const TestOnset>(onsets), level, combos, random);
}

TEST(OnsetChart, UsesOnlyUsableOnsetsAndGetsDenserFromEasyToLegend) {
    size_t previous = 0;
    for (CustomLevel level :
         {CustomLevel::Easy, CustomLevel::Normal, CustomLevel::Hard, CustomLevel::Legend}) {
        SCOPED_TRACE(std::string(GetName(level)));
        const auto waves = Generate(level, 1);
        // As previous starts at 0, this also demands at least one wave on Easy.
        EXPECT_GT(waves.size(), previous);
        previous = waves.size();
        for (const ChartWave& wave : waves) {
            EXPECT_GE(wave.index, 100);
            EXPECT_FALSE(wave.isGift);
            EXPECT_FALSE(wave.nodes.empty());
        }
        EXPECT_EQ(Generate(level, 1), waves);  // a seed reproduces the chart
    }
    const TestOnset weak{500, 16.6, 5.0f, 9};  // strength not above Easy's 5
    EXPECT_FALSE(IsOnsetUsable(weak, CustomLevel::Easy));
    EXPECT_TRUE(IsOnsetUsable(weak, CustomLevel::Hard));
}

}  // namespace
