#pragma once
#include <cstdint>
#include <random>

// Where the chart code draws its random numbers. Injected so that a seed reproduces a play's patterns
// exactly (tests, the analyze command).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly random integer in [minInclusive, maxInclusive]; minInclusive when the range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxInclusive) = 0;
};

// A seeded source that gives the same sequence for the same seed on every platform: the mapping to a
// range is our own rejection sampling, not the standard library's unspecified distribution.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}

    int32_t Range(int32_t minInclusive, int32_t maxInclusive) override;

private:
    std::mt19937_64 engine_;
};
