#pragma once
#include <cmath>
#include <cstdint>

#include "engine/audio/synth/ClipRender.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/StruckTone.h"

// Building blocks shared by the game's sound recipes: musical notes, struck tones and the swish of a
// blade through air. Times are seconds since the sound began; every voice is silent before its start.
namespace sound {

// The synthesis primitives every recipe uses, by their short names.
using engine::synth::AttackDecay;
using engine::synth::AttackHoldRelease;
using engine::synth::ClipFinish;
using engine::synth::ExponentialSweep;
using engine::synth::Noise;
using engine::synth::OnePoleHighPass;
using engine::synth::Phase;
using engine::synth::RenderStereoClip;
using engine::synth::SineOfCycles;
using engine::synth::SoftClip;
using engine::synth::StateVariableFilter;
using engine::synth::StereoSample;
using engine::synth::StruckTone;
using engine::synth::TriangleOfCycles;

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

// A mallet on a bar: the fundamental rings, the bright overtones die fast. Tones are stateful: call
// Next once per frame from the clip's first frame.
inline StruckTone Pluck(float start, float hz, float decay) {
    return StruckTone(start, hz,
                      {{1.0f, 1.0f, decay}, {2.0f, 0.3f, decay * 0.45f}, {3.98f, 0.12f, decay * 0.2f}},
                      0.002f, kRate);
}

// A small bell or glass: inharmonic partials, each with its own ring time.
inline StruckTone Bell(float start, float hz, float decay) {
    return StruckTone(start, hz,
                      {{1.0f, 1.0f, decay},
                       {2.01f, 0.45f, decay * 0.6f},
                       {2.76f, 0.25f, decay * 0.35f},
                       {5.40f, 0.12f, decay * 0.15f}},
                      0.0015f, kRate);
}

// The ring of a blade's edge: high, slightly beating partials; the right channel is detuned a
// little for width.
class BladeRing {
public:
    BladeRing(float start, float hz, float decay)
        : left_(start, hz, {{1.0f, 1.0f, decay}, {1.47f, 0.6f, decay}, {2.61f, 0.4f, decay * 0.4f}}, 0.004f,
                kRate),
          right_(start, hz, {{1.004f, 1.0f, decay}, {1.473f, 0.6f, decay}, {2.606f, 0.4f, decay * 0.4f}},
                 0.004f, kRate) {}
    StereoSample Next() { return {left_.Next(), right_.Next()}; }

private:
    StruckTone left_, right_;
};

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
