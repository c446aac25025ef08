#include "library/home/HomeMusic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <numbers>
#include <string>

#include "engine/audio/ClipCache.h"
#include "engine/audio/synth/ClipRender.h"

namespace home {

namespace {

constexpr int kSampleRate = 44100;
// Threads a loop is rendered on; every sample is a function of its time alone.
constexpr int kSlices = 8;

float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// A soft plucked tone: a few decaying partials, `t` seconds after its start.
float Pluck(float hz, float t, float decay) {
    if (t < 0.0f)
        return 0.0f;
    const float attack = std::min(1.0f, t / 0.004f);
    const float env = attack * std::exp(-t * decay);
    const float w = 2.0f * std::numbers::pi_v<float> * hz * t;
    return env * (std::sin(w) + 0.35f * std::sin(2.0f * w) + 0.12f * std::sin(3.0f * w));
}

struct LoopStyle {
    float bpm;
    std::array<std::array<int, 4>, 4> chords;  // one chord a bar, MIDI notes, root first
    float pluckDecay;
    float padLevel;
    float kickLevel;
};

engine::AudioClipPtr RenderLoop(const char* name, const LoopStyle& style) {
    const float beat = 60.0f / style.bpm;
    const float bar = 4.0f * beat;
    const float length = 4.0f * bar;
    engine::synth::ClipFinish finish;
    finish.peak = 0.5f;
    finish.fadeInSeconds = 0.0f;
    finish.fadeOutSeconds = 0.0f;
    return engine::synth::RenderStereoClipInSlices(name, length, kSampleRate, finish, [&](float t) {
        float left = 0.0f;
        float right = 0.0f;
        // Each sample hears the current and the previous bar's notes, the latter wrapped around, so
        // the loop's end rings on into its start.
        for (int back = 0; back < 2; ++back) {
            float local = std::fmod(t, bar) + static_cast<float>(back) * bar;
            const int barIndex = (static_cast<int>(t / bar) - back + 4) % 4;
            const auto& chord = style.chords[barIndex];
            // Eighth-note arpeggio up the chord, alternating sides.
            for (int step = 0; step < 8; ++step) {
                const float start = static_cast<float>(step) * beat / 2.0f;
                const float s = Pluck(NoteHz(chord[step % 4] + 12), local - start, style.pluckDecay);
                (step % 2 == 0 ? left : right) += 0.22f * s;
                (step % 2 == 0 ? right : left) += 0.10f * s;
            }
            // A pad on the chord's lower notes and a bass note each bar.
            const float padEnv = std::min(1.0f, local / 0.6f) * std::clamp((bar - local) / 0.4f, 0.0f, 1.0f);
            for (int i = 1; i < 4; ++i) {
                const float w = 2.0f * std::numbers::pi_v<float> * NoteHz(chord[i]) * local;
                const float pad = style.padLevel * padEnv * std::sin(w + 0.3f * std::sin(w * 0.5f));
                left += pad * (i == 2 ? 0.6f : 1.0f);
                right += pad * (i == 2 ? 1.0f : 0.6f);
            }
            const float bass = 0.35f * Pluck(NoteHz(chord[0] - 12), local, 1.5f);
            left += bass;
            right += bass;
        }
        // A soft kick on each beat (battle loop only).
        if (style.kickLevel > 0.0f) {
            const float k = std::fmod(t, beat);
            const float kick = style.kickLevel * std::exp(-k * 18.0f) *
                               std::sin(2.0f * std::numbers::pi_v<float> *
                                        (50.0f * k + 60.0f * (1.0f - std::exp(-k * 30.0f)) / 30.0f));
            left += kick;
            right += kick;
        }
        return engine::synth::StereoSample{left, right};
    }, kSlices);
}

// What a loop is made from beyond the code, for the clip cache.
std::string DescribeStyle(const LoopStyle& style) {
    std::string text = std::to_string(style.bpm) + ' ' + std::to_string(style.pluckDecay) + ' ' +
                       std::to_string(style.padLevel) + ' ' + std::to_string(style.kickLevel);
    for (const auto& chord : style.chords)
        for (int note : chord) text += ' ' + std::to_string(note);
    return text;
}

// On a thread of its own: read from the clip cache, or rendered in slices on further threads.
std::shared_future<engine::AudioClipPtr> MakeLoop(const char* name, const LoopStyle& style) {
    return std::async(std::launch::async, [name, style] {
               return engine::ClipCache::LoadOrMake(name, DescribeStyle(style),
                                                    [&] { return RenderLoop(name, style); });
           })
        .share();
}

}  // namespace

std::shared_future<engine::AudioClipPtr> MakeHomeMusic() {
    // I – vi – IV – V in C, unhurried.
    static const std::shared_future<engine::AudioClipPtr> clip =
        MakeLoop("home-music", {84.0f,
                                  {{{48, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}}},
                                  3.0f,
                                  0.05f,
                                  0.0f});
    return clip;
}

std::shared_future<engine::AudioClipPtr> MakeBattleMusic() {
    // i – VI – III – VII in A minor, faster, with a pulse.
    static const std::shared_future<engine::AudioClipPtr> clip = MakeLoop(
        "battle-music", {118.0f,
                         {{{45, 57, 60, 64}, {41, 57, 60, 65}, {48, 55, 60, 64}, {43, 55, 59, 62}}},
                         5.0f,
                         0.035f,
                         0.5f});
    return clip;
}

}  // namespace home
