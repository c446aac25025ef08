#pragma once
// Sounds the play tests feed the game: stereo 44.1 kHz clips made in code.
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>

namespace testkit {

// A quiet steady tone: no onsets, so the chart alone decides a catalogue-style play's nodes.
inline engine::AudioClip Tone(double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    const size_t frames = size_t(seconds * 44100);
    clip.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i)
        clip.samples[i * 2] = clip.samples[i * 2 + 1] = 0.05f * float(std::sin(double(i) * 0.0627));
    return clip;
}

// Bursts of noise every `spacing` seconds from 4 s to a second before the end, loud enough to be
// onsets the chart generator takes; `seed` picks the noise.
inline engine::AudioClip Clicks(double seconds, double spacing, uint32_t seed) {
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    clip.samples.assign(size_t(seconds * 44100) * 2, 0.0f);
    uint32_t state = seed;
    for (double at = 4.0; at < seconds - 1.0; at += spacing) {
        const auto first = size_t(at * 44100);
        for (size_t i = 0; i < 4410; ++i) {
            state = state * 1664525u + 1013904223u;
            const float v = 0.4f * (float(state >> 8) / 8388608.0f - 1.0f) * std::exp(-float(i) / 900.0f);
            clip.samples[(first + i) * 2] = clip.samples[(first + i) * 2 + 1] = v;
        }
    }
    return clip;
}

}  // namespace testkit
