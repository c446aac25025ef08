#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Clock.h"

namespace platform {

// The headless twin of the SDL device: an output that plays in real time by the injected clock but
// sends its samples nowhere (or to a sink). Pump, once per game frame on the main thread, renders
// exactly the frames due since the device started: floor(elapsed seconds × rate), remainders carried
// from pump to pump, so a stepped clock gives the same frame counts as a real device would.
// The latency is fixed: the frames a real device would still hold.
//
// A block pattern makes it pull as a real device's callback does: each pull asks for the size the
// pattern gives (irregular sizes, a late callback's larger pull), and Pump pulls whole blocks until
// what is due is covered, so the frames handed run up to one block ahead of the clock.
class VirtualAudioDevice final : public engine::AudioDevice {
public:
    using Sink = std::function<void(const float* samples, int frames)>;

    // `latencyFrames` < 0: one buffer of the size the game asks for when opening.
    explicit VirtualAudioDevice(const engine::Clock& clock, int latencyFrames = -1);

    // Grants the desired rate (8 kHz to 768 kHz), channels (1 to 8) and buffer size (at least 1).
    bool Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) override;
    void Close() override;
    bool IsOpen() const override { return renderer_ != nullptr; }
    // Time counts from Start; Stop first renders what is due, and the stopped time is never caught up.
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    engine::AudioFormat GetFormat() const override { return format_; }
    void Pump() override;
    std::string GetName() const override { return "headless"; }
    std::string GetLastError() const override { return lastError_; }

    // The size of each pull from now on (clamped to 1 .. 65536 frames); empty: blocks of the
    // granted buffer size covering exactly what is due.
    using BlockPattern = std::function<int()>;
    void SetBlockPattern(BlockPattern pattern);

    // Receives every rendered block, interleaved, in order.
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // Keeps every rendered sample for tests to read back.
    void SetCapture(bool capture) { capture_ = capture; }
    const std::vector<float>& GetCaptured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }

    // Device frames rendered since Open.
    int64_t GetConsumedFrames() const { return consumedFrames_; }

private:
    int64_t FramesDue() const;
    void RenderFrames(int64_t frames);
    void RenderBlock(int frames);

    const engine::Clock& clock_;
    int latencyOverride_;
    engine::AudioRenderer* renderer_ = nullptr;
    engine::AudioFormat format_;
    std::vector<float> buffer_;  // one block, allocated at Open
    bool running_ = false;
    double startSeconds_ = 0.0;
    int64_t framesAtStart_ = 0;
    int64_t consumedFrames_ = 0;
    BlockPattern pattern_;
    Sink sink_;
    bool capture_ = false;
    std::vector<float> captured_;
    std::string lastError_;
};

}  // namespace platform
