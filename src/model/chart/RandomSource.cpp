#include "chart/RandomSource.h"

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    const uint64_t span = uint64_t(int64_t(maxInclusive) - int64_t(minInclusive)) + 1;
    // Draws above the largest multiple of span would favour small results; draw again instead.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = engine_();
    while (draw >= limit) {
        draw = engine_();
    }
    return static_cast<int32_t>(int64_t(minInclusive) + int64_t(draw % span));
}
