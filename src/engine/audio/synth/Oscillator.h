#pragma once
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine::synth {

inline constexpr float kTwoPi = 6.28318530717958647692f;

// Math used per sample, kept inline and free of libm calls (std::floor and std::exp are calls on the
// baseline x86-64 target): a sound bank renders close to a million frames at start.

// Largest whole number not above x, for |x| < 2^31.
inline float Floor(float x) {
    const float whole = static_cast<float>(static_cast<int32_t>(x));
    return whole > x ? whole - 1.0f : whole;
}

// 2^x, about 3e-6 off relative; 0 below -126.
inline float Exp2(float x) {
    if (x < -126.0f)
        return 0.0f;
    if (x > 126.0f)
        x = 126.0f;
    const float whole = Floor(x + 0.5f);
    const float f = (x - whole) * 0.69314718f;  // in [-ln2/2, ln2/2]
    const float poly = 1.0f + f * (1.0f + f * (0.5f + f * (1.0f / 6 + f * (1.0f / 24 + f * (1.0f / 120)))));
    const uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(whole) + 127) << 23;
    return poly * std::bit_cast<float>(bits);
}

// e^x with Exp2's accuracy.
inline float Exp(float x) {
    return Exp2(x * 1.44269504f);
}

// sin(2π·cycles) by a polynomial on the folded quarter wave: about 1e-6 off, several times cheaper
// than std::sin, and the same on every machine (no libm dependence), so clips are reproducible.
inline float SineOfCycles(float cycles) {
    float x = cycles - Floor(cycles + 0.5f);  // [-0.5, 0.5)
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
    const float x = cycles - Floor(cycles);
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
        cycles_ -= Floor(cycles_);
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
