#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform::web {

// The browser's audio output through Web Audio: an AudioContext at the page's rate with a script node
// that pulls 32-bit float stereo from the renderer on the main thread, a buffer at a time. The clock
// the game hears is the samples handed to the browser minus its latency: the node's own two buffers
// plus the context's reported base and output latency (GetFormat().latencyFrames). The browser may
// keep the context suspended until the player first touches the page; the page resumes it then.
class WebAudioDevice final : public engine::AudioDevice {
public:
    WebAudioDevice() = default;
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    bool Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    engine::AudioFormat GetFormat() const override { return format_; }
    // Follows the latency the context reports, which settles once sound has started.
    void Pump() override;
    std::string GetName() const override { return "webaudio"; }
    std::string GetLastError() const override { return lastError_; }

    // For the page's script node only: fills `frames` interleaved stereo frames.
    float* RenderFromPage(int frames);

private:
    engine::AudioRenderer* renderer_ = nullptr;
    engine::AudioFormat format_;
    std::vector<float> buffer_;
    bool open_ = false;
    bool running_ = false;
    std::string lastError_;
};

}  // namespace platform::web
