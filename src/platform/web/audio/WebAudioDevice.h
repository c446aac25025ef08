#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "platform/web/audio/SampleRing.h"

namespace platform::web {

// The browser's audio output through Web Audio: an AudioContext at the page's rate whose audio
// worklet plays 32-bit float stereo from a SampleRing, which a mixer thread of the game's keeps
// filled a little ahead. The clock the game hears is the frames handed to the ring minus its latency:
// the frames still in the ring plus the context's reported base and output latency, so it equals the
// frames the browser consumed minus what it has not played out yet. An empty ring plays silence (an
// underrun, counted) and never waits; a suspended context (the page hidden, or not yet touched) stops
// consuming, and the clock with it.
class WebAudioDevice final : public engine::AudioDevice {
public:
    WebAudioDevice() = default;
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    // Waits (on the wall clock, briefly) for the page to load its worklet; fails where the browser has
    // no audio worklet or the page could not load it.
    bool Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) override;
    void Close() override;
    bool IsOpen() const override { return ring_ != nullptr; }
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_.load(); }
    engine::AudioFormat GetFormat() const override;
    std::string GetName() const override { return "webaudio"; }
    std::string GetLastError() const override { return lastError_; }

private:
    // The mixer thread: renders a block whenever the ring has room for one and the device runs, and
    // follows the latency as the worklet consumes; sleeps until the worklet takes more.
    void MixUntilClosed();
    void FollowLatency(uint32_t bufferedFrames);

    engine::AudioRenderer* renderer_ = nullptr;
    engine::AudioFormat format_;
    std::unique_ptr<SampleRing> ring_;
    std::thread mixer_;
    std::mutex rendering_;  // held by the mixer thread while it renders, so Stop can wait it out
    std::atomic<bool> running_{false};
    std::atomic<bool> closing_{false};
    std::atomic<int> latencyFrames_{0};
    std::string lastError_;
};

}  // namespace platform::web
