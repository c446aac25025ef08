/*
 * Holds the one replaceable random source of the match code and maps its integer draws to
 * half-open integer ranges and closed real ranges. The draw helpers take the source as a
 * parameter, so a caller can use its own in place of the installed one.
 */
#include "versus/MatchRandom.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace versus {
namespace {

// Steps of a real draw: fine enough that every float of a small range can come up.
constexpr int32_t kRealSteps = 1 << 24;

std::unique_ptr<RandomSource> MakeTimeSeeded() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::make_unique<SeededRandom>(static_cast<uint64_t>(now));
}

// A function-local static is built at first use, so it is ready even for a caller that runs during
// static initialisation.
std::unique_ptr<RandomSource>& Installed() {
    static std::unique_ptr<RandomSource> random = MakeTimeSeeded();
    return random;
}

}  // namespace

RandomSource& GetRandom() {
    return *Installed();
}

std::unique_ptr<RandomSource> SetRandom(std::unique_ptr<RandomSource> random) {
    if (!random)
        random = MakeTimeSeeded();
    // References obtained from GetRandom earlier still point at the returned source; dropping the
    // result destroys it under them.
    return std::exchange(Installed(), std::move(random));
}

int32_t RangeInt(RandomSource& random, int32_t minInclusive, int32_t maxExclusive) {
    // An empty range consumes no draw, which matters when a seeded sequence is compared.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return random.Range(minInclusive, maxExclusive - 1);
}

float RangeReal(RandomSource& random, float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive)
        return minInclusive;
    // The draw includes kRealSteps itself, so the share runs from 0 to exactly 1 and the upper end
    // can come up.
    const double share = static_cast<double>(random.Range(0, kRealSteps)) / kRealSteps;
    return static_cast<float>(minInclusive + share * (static_cast<double>(maxInclusive) - minInclusive));
}

// Follows the current floating-point rounding mode, by default to even: 2.5 gives 2 and 3.5 gives
// 4.
int32_t RoundToEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace versus
