#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "chart/generated/GeneratedChart.h"
#include "chart/generated/GeneratorSettings.h"
#include "chart/generated/OnsetChart.h"
#include "core/GameTypes.h"

// How many waves a play of an imported song would make at each difficulty, known from its analysis
// before a play starts, so a pick that would show no node at all is caught before a life is spent.
class PlayableLevels {
public:
    static constexpr int32_t kLevelCount = 4;  // CustomLevel Easy to Legend

    int32_t GetWaves(CustomLevel level) const;
    bool HasWaves(CustomLevel level) const { return GetWaves(level) > 0; }
    // The level nearest `chosen` that has waves, an easier one before a harder one at the same
    // distance; none when no level has any.
    std::optional<CustomLevel> FindNearestWithWaves(CustomLevel chosen) const;

    // Counts the waves of every level over `onsets`, by the rules a play's generator follows.
    template <ChartOnset OnsetT>
    static PlayableLevels Count(std::span<const OnsetT> onsets) {
        PlayableLevels levels;
        for (int32_t value = 0; value < kLevelCount; ++value) {
            const GeneratorSettings settings = GetGeneratorSettings(static_cast<CustomLevel>(value));
            GeneratedChart chart;
            for (const OnsetT& onset : onsets)
                if (IsOnsetUsable(onset.frame, onset.strength, onset.rank, settings) &&
                    chart.TakeOnset(onset.frame, settings.spaceNode))
                    ++levels.waves_[value];
        }
        return levels;
    }

private:
    std::array<int32_t, kLevelCount> waves_{};
};
