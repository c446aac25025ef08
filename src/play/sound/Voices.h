#pragma once
#include <cmath>
#include <cstdint>

#include "engine/audio/synth/ClipRender.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

// Building blocks shared by the game's sound recipes: musical notes, struck tones and the swish of a
// blade through air. Times are seconds since the sound began; every voice is silent before its start.
namespace sound {

using engine::synth::StereoSample;

inline constexpr int kSoundRate = 44100;
inline constexpr float kRate = static_cast<float>(kSoundRate);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
inline float NoteHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

// Constant-power gains for a position from -1 (left) to 1 (right).
struct PanGains {
    float left;
    float right;
};
inline PanGains EqualPower(float pan) {
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265359f;
    return {std::cos(angle), std::sin(angle)};
}
inline StereoSample Place(float mono, PanGains gains) {
    return {mono * gains.left, mono * gains.right};
}
inline StereoSample operator+(StereoSample a, StereoSample b) {
    return {a.left + b.left, a.right + b.right};
}
inline StereoSample operator*(StereoSample a, float gain) {
    return {a.left * gain, a.right * gain};
}

// A mallet on a bar: the fundamental rings, the bright overtones die fast.
inline float Pluck(float t, float hz, float decay) {
    if (t < 0.0f)
        return 0.0f;
    using engine::synth::AttackDecay;
    using engine::synth::SineOfCycles;
    const float cycles = hz * t;
    return AttackDecay(t, 0.003f, decay) * SineOfCycles(cycles) +
           0.30f * AttackDecay(t, 0.002f, decay * 0.45f) * SineOfCycles(2.0f * cycles) +
           0.12f * AttackDecay(t, 0.001f, decay * 0.2f) * SineOfCycles(3.98f * cycles);
}

// A small bell or glass: inharmonic partials, each with its own ring time.
inline float Bell(float t, float hz, float decay) {
    if (t < 0.0f)
        return 0.0f;
    using engine::synth::AttackDecay;
    using engine::synth::SineOfCycles;
    const float cycles = hz * t;
    return AttackDecay(t, 0.002f, decay) * SineOfCycles(cycles) +
           0.45f * AttackDecay(t, 0.002f, decay * 0.6f) * SineOfCycles(2.01f * cycles) +
           0.25f * AttackDecay(t, 0.001f, decay * 0.35f) * SineOfCycles(2.76f * cycles) +
           0.12f * AttackDecay(t, 0.001f, decay * 0.15f) * SineOfCycles(5.40f * cycles);
}

// The ring of a blade's edge: high, slightly beating partials (the right channel is detuned a
// little for width).
inline StereoSample BladeRing(float t, float hz, float decay) {
    if (t < 0.0f)
        return {0.0f, 0.0f};
    using engine::synth::AttackDecay;
    using engine::synth::SineOfCycles;
    const float env = AttackDecay(t, 0.004f, decay);
    const float envShort = AttackDecay(t, 0.002f, decay * 0.4f);
    const float left = env * (SineOfCycles(hz * t) + 0.6f * SineOfCycles(1.47f * hz * t)) +
                       envShort * 0.4f * SineOfCycles(2.61f * hz * t);
    const float right = env * (SineOfCycles(1.004f * hz * t) + 0.6f * SineOfCycles(1.473f * hz * t)) +
                        envShort * 0.4f * SineOfCycles(2.606f * hz * t);
    return {left, right};
}

// Air pushed aside by something fast: band-passed noise whose centre glides in pitch, swelling and
// fading, and travelling across the stereo field. Stateful: call Next once per frame, in order.
class Whoosh {
public:
    struct Shape {
        float start = 0.0f;     // seconds
        float fromHz = 800.0f;  // band centre at the start...
        float toHz = 3000.0f;   // ...and after `sweepSeconds`
        float sweepSeconds = 0.1f;
        float resonance = 1.5f;  // band width: higher is narrower and more tonal
        float attack = 0.03f;
        float decay = 0.06f;
        float panFrom = -0.6f;
        float panTo = 0.6f;
        uint32_t seed = 1;
    };

    explicit Whoosh(const Shape& shape)
        : shape_(shape), noiseLeft_(shape.seed), noiseRight_(shape.seed * 2654435761u + 7u) {}

    StereoSample Next(float t) {
        const float local = t - shape_.start;
        if (local < 0.0f)
            return {0.0f, 0.0f};
        if (frame_++ % 32 == 0) {
            const float centre =
                engine::synth::ExponentialSweep(local, shape_.sweepSeconds, shape_.fromHz, shape_.toHz);
            left_.SetParams(centre, shape_.resonance, kRate);
            right_.SetParams(centre * 1.06f, shape_.resonance, kRate);
            const float x = std::fmin(local / (shape_.attack + 2.0f * shape_.decay), 1.0f);
            pan_ = EqualPower(shape_.panFrom + (shape_.panTo - shape_.panFrom) * x);
        }
        const float env = engine::synth::AttackDecay(local, shape_.attack, shape_.decay);
        const float l = left_.Process(noiseLeft_.Next()).band;
        const float r = right_.Process(noiseRight_.Next()).band;
        // Mostly the panned band, with a little of the other channel so that it never sounds one-sided.
        return {env * (pan_.left * l + 0.25f * r), env * (pan_.right * r + 0.25f * l)};
    }

private:
    Shape shape_;
    engine::synth::Noise noiseLeft_, noiseRight_;
    engine::synth::StateVariableFilter left_, right_;
    PanGains pan_{0.7071f, 0.7071f};
    uint32_t frame_ = 0;
};

}  // namespace sound
