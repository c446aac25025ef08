#pragma once
#include <cmath>

namespace engine::synth {

inline constexpr float kTwoPi = 6.28318530717958647692f;

// sin(2π·cycles) by a polynomial on the folded quarter wave: about 1e-6 off, several times cheaper
// than std::sin, and the same on every machine (no libm dependence), so clips are reproducible.
inline float SineOfCycles(float cycles) {
    float x = cycles - std::floor(cycles + 0.5f);  // [-0.5, 0.5)
    if (x > 0.25f)
        x = 0.5f - x;
    if (x < -0.25f)
        x = -0.5f - x;
    const float y = x * kTwoPi;  // [-π/2, π/2]
    const float y2 = y * y;
    return y * (1.0f + y2 * (-1.0f / 6 + y2 * (1.0f / 120 + y2 * (-1.0f / 5040 + y2 * (1.0f / 362880)))));
}

// Triangle of unit amplitude over one cycle; softer than a square, brighter than a sine.
inline float TriangleOfCycles(float cycles) {
    const float x = cycles - std::floor(cycles);
    return 4.0f * std::fabs(x - 0.5f) - 1.0f;
}

// A phase accumulator: advance it once per sample with the current frequency, so that pitch sweeps
// stay continuous. The phase is in cycles, kept in [0, 1).
class Phase {
public:
    Phase() = default;
    explicit Phase(float startCycles) : cycles_(startCycles) {}
    // Returns the phase before the step (the sample's own phase).
    float Step(float frequencyHz, float sampleRate) {
        const float now = cycles_;
        cycles_ += frequencyHz / sampleRate;
        cycles_ -= std::floor(cycles_);
        return now;
    }
    float Sine(float frequencyHz, float sampleRate) { return SineOfCycles(Step(frequencyHz, sampleRate)); }
    float Triangle(float frequencyHz, float sampleRate) {
        return TriangleOfCycles(Step(frequencyHz, sampleRate));
    }

private:
    float cycles_ = 0.0f;
};

}  // namespace engine::synth
