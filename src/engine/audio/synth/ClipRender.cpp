/*
 * Turns a raw rendered clip into a playable one, in place. The steps run in a fixed order: room,
 * DC removal, fades, then scaling. Each one changes the level, so the peak is measured last.
 */
#include "engine/audio/synth/ClipRender.h"

#include "engine/audio/synth/Room.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr float kMaxPeak = 0.9f;
constexpr float kDcCutoffHz = 20.0f;

float RaisedCosine(size_t index, size_t length) {
    return 0.5f - 0.5f * std::cos(3.14159265359f * static_cast<float>(index) / static_cast<float>(length));
}

}  // namespace

void FinishClip(AudioClip& clip, const ClipFinish& finish) {
    const size_t channels = static_cast<size_t>(std::max(clip.channels, 1));
    const size_t frames = clip.samples.size() / channels;
    if (frames == 0)
        return;
    const float rate = static_cast<float>(std::max(clip.sampleRate, 1));

    // The room runs first so its reflections are filtered, faded and scaled too. The clip doesn't
    // grow, so a tail still ringing at its end is cut by the fade-out.
    if (finish.roomWet > 0.0f) {
        Room room(rate, finish.roomFeedback, 0.35f);
        ApplyRoom(clip, room, finish.roomWet);
    }

    // DC blocker per channel: y[n] = x[n] - x[n-1] + r·y[n-1].
    const float r = 1.0f - 6.28318530718f * kDcCutoffHz / rate;
    // Each channel starts with its own zero history; sharing it would leak one channel into the
    // other.
    for (size_t c = 0; c < channels; ++c) {
        float previousIn = 0.0f, previousOut = 0.0f;
        for (size_t i = 0; i < frames; ++i) {
            float& s = clip.samples[i * channels + c];
            const float out = s - previousIn + r * previousOut;
            previousIn = s;
            previousOut = out;
            s = out;
        }
    }

    // Capping each ramp at half the clip keeps the two from overlapping: with 100 frames, an
    // 882-frame fade-out shrinks to 50.
    const size_t fadeIn =
        std::min(frames / 2, static_cast<size_t>(std::max(finish.fadeInSeconds, 0.0f) * rate));
    const size_t fadeOut =
        std::min(frames / 2, static_cast<size_t>(std::max(finish.fadeOutSeconds, 0.0f) * rate));
    for (size_t i = 0; i < fadeIn; ++i) {
        const float gain = RaisedCosine(i, fadeIn);
        for (size_t c = 0; c < channels; ++c) clip.samples[i * channels + c] *= gain;
    }
    for (size_t i = 0; i < fadeOut; ++i) {
        // The last frame gets gain 0.
        const float gain = RaisedCosine(i, fadeOut);
        const size_t frame = frames - 1 - i;
        for (size_t c = 0; c < channels; ++c) clip.samples[frame * channels + c] *= gain;
    }

    float loudest = 0.0f;
    for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by, and dividing by it would fail.
    if (loudest <= 0.0f)
        return;
    // With a loudest sample of 0.5 and a peak of 0.8 the gain is 1.6, so quiet clips are raised as
    // well.
    const float gain = std::clamp(finish.peak, 0.0f, kMaxPeak) / loudest;
    // The clamp only catches a last rounding step above the limit.
    for (float& s : clip.samples) s = std::clamp(s * gain, -kMaxPeak, kMaxPeak);
}

}  // namespace engine::synth
