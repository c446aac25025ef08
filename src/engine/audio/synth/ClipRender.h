#pragma once
#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

struct StereoSample {
    float left;
    float right;
};

// How a rendered clip is made clean for playback.
struct ClipFinish {
    float peak = 0.8f;             // the loudest sample after normalising; at most 0.9
    float fadeInSeconds = 0.002f;  // raised-cosine ramps at both ends, so the clip starts and ends at 0
    float fadeOutSeconds = 0.02f;
    float roomWet = 0.0f;  // how much of a small room's reflections to add first (0: dry)
    float roomFeedback = 0.78f;
};

// Adds the room (when roomWet > 0), removes DC (a 20 Hz high-pass), ramps both ends from and to 0, then
// scales so the loudest sample is `finish.peak` (clamped to 0.9). A silent clip stays silent. Works in place
// on stereo or mono.
void FinishClip(AudioClip& clip, const ClipFinish& finish);

// A stereo clip of `seconds` at `sampleRate`, one call of `frame(t)` per frame in order, t in seconds
// from the start; then finished. The only allocation is the clip's own sample buffer.
template <class FrameFn>
AudioClipPtr RenderStereoClip(std::string name, float seconds, int sampleRate, const ClipFinish& finish,
                              FrameFn&& frame) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = 2;
    const size_t frames = static_cast<size_t>(seconds * static_cast<float>(sampleRate) + 0.5f);
    clip->samples.resize(frames * 2);
    const float step = 1.0f / static_cast<float>(sampleRate);
    for (size_t i = 0; i < frames; ++i) {
        const StereoSample s = frame(static_cast<float>(i) * step);
        clip->samples[2 * i] = s.left;
        clip->samples[2 * i + 1] = s.right;
    }
    FinishClip(*clip, finish);
    return clip;
}

// The clip RenderStereoClip makes, for a frame function that keeps no state between calls (each
// frame depends on t alone), rendered in `slices` runs of frames on threads of their own: the same
// samples in a fraction of the time. Only the finish runs on the calling thread.
template <class FrameFn>
AudioClipPtr RenderStereoClipInSlices(std::string name, float seconds, int sampleRate, const ClipFinish& finish,
                                      const FrameFn& frame, int slices) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = 2;
    const size_t frames = static_cast<size_t>(seconds * static_cast<float>(sampleRate) + 0.5f);
    clip->samples.resize(frames * 2);
    const float step = 1.0f / static_cast<float>(sampleRate);
    const size_t count = static_cast<size_t>(std::max(slices, 1));
    std::vector<std::future<void>> running;
    running.reserve(count);
    for (size_t slice = 0; slice < count; ++slice) {
        running.push_back(std::async(std::launch::async, [&, slice] {
            const size_t end = frames * (slice + 1) / count;
            for (size_t i = frames * slice / count; i < end; ++i) {
                const StereoSample s = frame(static_cast<float>(i) * step);
                clip->samples[2 * i] = s.left;
                clip->samples[2 * i + 1] = s.right;
            }
        }));
    }
    for (std::future<void>& slice : running) slice.get();
    FinishClip(*clip, finish);
    return clip;
}

}  // namespace engine::synth
