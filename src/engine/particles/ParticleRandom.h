#pragma once
#include <cstdint>

namespace engine {

// The random numbers of one particle system: a small xorshift generator, so a system seeded the same
// and driven the same way makes the same particles on every run and machine.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }

    // Any seed is usable; 0 is taken as a fixed non-zero one.
    void Seed(uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }

    uint32_t Next() {
        uint32_t x = state_;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return state_ = x;
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint32_t state_ = 1;
};

}  // namespace engine
