/*
 * Builds small clips from a formula and stands in for an audio device, so tests can work out each
 * output sample by hand. Opening the device hands its format, latency included, to the renderer,
 * and each pull then asks that renderer for frames on the calling thread. The device keeps a plain
 * pointer to the renderer, which must outlive its use and be set by opening before the first pull.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace audiotest {

// A clip whose sample at (frame, channel) is value(frame, channel).
inline engine::AudioClipPtr MakeClip(int rate, int channels, int frames,
                                     const std::function<float(int frame, int channel)>& value) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "test";
    clip->sampleRate = rate;
    clip->channels = channels;
    // Samples are interleaved, one per channel for each frame. Zero frames gives an empty clip,
    // and value is then not called.
    clip->samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            clip->samples[static_cast<size_t>(f * channels + c)] = value(f, c);
        }
    }
    return clip;
}

inline engine::AudioClipPtr MakeConstantClip(int rate, int channels, int frames, float value) {
    return MakeClip(rate, channels, frames, [value](int, int) { return value; });
}

// A rising line from 0 at frame 0 by 1 / frames a frame, on every channel.
inline engine::AudioClipPtr MakeRampClip(int rate, int channels, int frames) {
    // The cast comes before the division, since dividing two ints would give 0 on every frame. The
    // last frame is (frames - 1) / frames, so the ramp stays below 1.
    return MakeClip(rate, channels, frames, [frames](int f, int) { return static_cast<float>(f) / frames; });
}

// A device the test pulls by hand, with a fixed latency.
class FakeAudioDevice final : public engine::AudioDevice {
public:
    explicit FakeAudioDevice(int latencyFrames) : latencyFrames_(latencyFrames) {}

    bool Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) override {
        // The format is stored before Configure because the renderer receives this same copy, and
        // Pull later sizes its blocks from it.
        format_ = {desired.sampleRate, desired.channels, desired.bufferFrames, latencyFrames_};
        renderer_ = &renderer;
        renderer.Configure(format_);
        return true;
    }
    void Close() override { renderer_ = nullptr; }
    bool IsOpen() const override { return renderer_ != nullptr; }
    void Start() override {}
    void Stop() override {}
    // Start and Stop do nothing here, so an open device counts as running.
    bool IsRunning() const override { return renderer_ != nullptr; }
    engine::AudioFormat GetFormat() const override { return format_; }
    std::string GetName() const override { return "fake"; }
    std::string GetLastError() const override { return {}; }

    // Renders `frames` frames in blocks of the buffer size, as a callback would.
    std::vector<float> Pull(int frames) {
        // The latency is reported in the format but does not delay this buffer: its first sample
        // is the first one rendered by this call.
        std::vector<float> out(static_cast<size_t>(frames) * static_cast<size_t>(format_.channels));
        for (int done = 0; done < frames;) {
            // The last block may be shorter: 1744 frames in blocks of 256 are six full blocks and
            // one of 208.
            const int block = std::min(format_.bufferFrames, frames - done);
            renderer_->Render(out.data() + static_cast<size_t>(done) * static_cast<size_t>(format_.channels),
                              block);
            done += block;
        }
        return out;
    }

private:
    // Set once at construction and passed on at each Open, since the desired settings carry no
    // latency from the test.
    int latencyFrames_;
    engine::AudioRenderer* renderer_ = nullptr;
    engine::AudioFormat format_;
};

}  // namespace audiotest
