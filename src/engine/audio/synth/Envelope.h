#pragma once
#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Oscillator.h"

namespace engine::synth {

// Envelopes and sweeps as pure functions of the time since the sound started (seconds).

// A smooth rise over `attack` seconds (half a cosine), then an exponential fall that loses 63 % every
// `decay` seconds. 0 before t = 0.
inline float AttackDecay(float t, float attack, float decay) {
    if (t < 0.0f)
        return 0.0f;
    if (t < attack)
        return 0.5f - 0.5f * std::cos(3.14159265359f * t / attack);
    return Exp(-(t - attack) / decay);
}

// Rises like AttackDecay, holds at 1 until `holdEnd`, then falls to 0 at `end` along half a cosine.
inline float AttackHoldRelease(float t, float attack, float holdEnd, float end) {
    if (t < 0.0f || t >= end)
        return 0.0f;
    if (t < attack)
        return 0.5f - 0.5f * std::cos(3.14159265359f * t / attack);
    if (t < holdEnd)
        return 1.0f;
    return 0.5f + 0.5f * std::cos(3.14159265359f * (t - holdEnd) / (end - holdEnd));
}

// A frequency gliding from `from` to `to` over `duration` seconds, evenly in pitch (exponential),
// then staying at `to`.
inline float ExponentialSweep(float t, float duration, float from, float to) {
    const float x = std::clamp(t / duration, 0.0f, 1.0f);
    return from * Exp2(x * std::log2(to / from));
}

// Soft saturation that keeps small signals as they are and rounds off peaks (adds grit to booms).
inline float SoftClip(float x) {
    return std::tanh(x);
}

}  // namespace engine::synth
