#pragma once
#include "chart/RandomSource.h"

#include <cstdint>
#include <memory>

// The draws of a match (the opponent's plan and its per-node play, the search, the league's bracket
// and coin flips), all from one injectable source so that a seed gives the same opponent and the
// same match. The rules are the game engine's: an integer in [a, b) is uniform over a <= n < b, a
// real in [a, b] includes both ends, and rounding takes halves to the even neighbour.
namespace versus {

// The source every match draw comes from; a time-seeded SeededRandom until one is installed.
RandomSource& GetRandom();
// Installs `random` (nullptr: a fresh time-seeded one) and returns the source it replaces.
std::unique_ptr<RandomSource> SetRandom(std::unique_ptr<RandomSource> random);

// An integer in [minInclusive, maxExclusive). When the range is empty (the upper bound not above the
// lower, as a very short play record can give) the lower bound.
int32_t RangeInt(RandomSource& random, int32_t minInclusive, int32_t maxExclusive);
// A real in [minInclusive, maxInclusive], both ends included.
float RangeReal(RandomSource& random, float minInclusive, float maxInclusive);
// The nearest integer, halves to the even neighbour.
int32_t RoundToEven(double value);

}  // namespace versus
