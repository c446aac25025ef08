#pragma once
#include <cstdint>

#include "core/GameTypes.h"

// How an imported song's chart is generated at the difficulty the player chose: which onsets count
// and how close waves may follow each other. Spacing is in analysis frames (30 per second at 44.1 kHz).
struct GeneratorSettings {
    int32_t spaceNode = 14;                     // least distance between two generated waves
    int32_t strengthNode = 6;                   // an onset's strength must exceed this
    int32_t rankNode = 4;                       // an onset's rank must exceed this
    SongLevel customLevel = SongLevel::Normal;  // level of the combo patterns

    bool operator==(const GeneratorSettings&) const = default;
};

// The settings for a chosen difficulty; a value outside CustomLevel gets the defaults above.
GeneratorSettings GetGeneratorSettings(CustomLevel level);

// Onsets before this frame never make a wave (the song's first seconds).
constexpr int32_t kFirstGeneratedFrame = 100;

// Whether an onset is strong enough, and late enough, to be offered to the generator.
bool IsOnsetUsable(int32_t frame, float strength, int32_t rank, const GeneratorSettings& settings);
