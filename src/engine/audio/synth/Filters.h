#pragma once
#include <algorithm>
#include <cmath>

namespace engine::synth {

// One-pole low-pass: a gentle 6 dB/octave roll-off above the cutoff.
class OnePoleLowPass {
public:
    void SetCutoff(float cutoffHz, float sampleRate) {
        coefficient_ = 1.0f - std::exp(-6.28318530718f * std::max(cutoffHz, 1.0f) / sampleRate);
    }
    float Process(float x) {
        state_ += coefficient_ * (x - state_);
        return state_;
    }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

// One-pole high-pass: the input minus its low-passed part.
class OnePoleHighPass {
public:
    void SetCutoff(float cutoffHz, float sampleRate) { lowPass_.SetCutoff(cutoffHz, sampleRate); }
    float Process(float x) { return x - lowPass_.Process(x); }

private:
    OnePoleLowPass lowPass_;
};

// State-variable filter in its trapezoidal form: stable under per-block cutoff changes, so it can
// sweep. The coefficients cost a tan(); sweeping callers update them every few dozen samples.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    // `resonance` is Q: 0.5 is smooth, 5 and above rings. The band output has gain Q at the cutoff;
    // low and high have gain 1 in their pass bands.
    void SetParams(float cutoffHz, float resonance, float sampleRate) {
        const float limited = std::clamp(cutoffHz, 10.0f, sampleRate * 0.45f);
        const float g = std::tan(3.14159265359f * limited / sampleRate);
        k_ = 1.0f / std::max(resonance, 0.1f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    Output Process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float k_ = 2.0f;
    float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine::synth
