/*
 * Maps each chosen difficulty to its generator thresholds and applies them to single onsets, so
 * both decisions stay in one place.
 */
#include "chart/generated/GeneratorSettings.h"

GeneratorSettings GetGeneratorSettings(CustomLevel level) {
    switch (level) {
        case CustomLevel::Easy:
            return {11, 5, 4, SongLevel::Normal};
        case CustomLevel::Normal:
            return {10, 5, 3, SongLevel::Hard};
        case CustomLevel::Hard:
            return {6, 3, 3, SongLevel::Legend};
        case CustomLevel::Legend:
            return {4, 3, 3, SongLevel::Legend};
    }
    return {};
}

// Rank and strength must exceed their limits, but the first allowed frame counts: at Hard, frame
// 100 with strength 3.5 and rank 4 passes, rank 3 fails.
bool IsOnsetUsable(int32_t frame, float strength, int32_t rank, const GeneratorSettings& settings) {
    return rank > settings.rankNode && strength > float(settings.strengthNode) &&
           frame >= kFirstGeneratedFrame;
}
