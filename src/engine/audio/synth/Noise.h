#pragma once
#include <cstdint>

namespace engine::synth {

// White noise from a xorshift generator: the same seed gives the same samples everywhere. A seed of
// 0 would stay 0, so it is replaced.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

}  // namespace engine::synth
