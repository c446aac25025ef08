#pragma once
#include <concepts>
#include <span>
#include <vector>

#include "chart/ChartWave.h"
#include "chart/RandomSource.h"
#include "chart/combo/ComboLibrary.h"
#include "chart/generated/GeneratedChart.h"
#include "chart/generated/GeneratorSettings.h"
#include "core/GameTypes.h"

// An onset as the analysis reports it (analysis::Onset): anything with an int `frame`, a float
// `strength` and an int `rank`.
template <class OnsetT>
concept ChartOnset = requires(const OnsetT& onset) {
    { onset.frame } -> std::convertible_to<int32_t>;
    { onset.strength } -> std::convertible_to<float>;
    { onset.rank } -> std::convertible_to<int32_t>;
};

// Whether the play of an imported song would offer this onset to its chart generator.
template <ChartOnset OnsetT>
bool IsOnsetUsable(const OnsetT& onset, CustomLevel level) {
    return IsOnsetUsable(onset.frame, onset.strength, onset.rank, GetGeneratorSettings(level));
}

// The waves a whole play of an imported song makes at the chosen difficulty: every usable onset, in
// order, offered to a fresh generator drawing on `combos` and `random`. For tools and tests; a play
// does the same onset by onset as the song is heard.
template <ChartOnset OnsetT>
std::vector<ChartWave> GenerateWavesFromOnsets(std::span<const OnsetT> onsets, CustomLevel level,
                                               ComboLibrary& combos, RandomSource& random) {
    const GeneratorSettings settings = GetGeneratorSettings(level);
    GeneratedChart chart;
    std::vector<ChartWave> waves;
    for (const OnsetT& onset : onsets) {
        if (!IsOnsetUsable(onset.frame, onset.strength, onset.rank, settings)) {
            continue;
        }
        if (auto wave =
                chart.OfferOnset(onset.frame, settings.spaceNode, settings.customLevel, combos, random)) {
            waves.push_back(std::move(*wave));
        }
    }
    return waves;
}
