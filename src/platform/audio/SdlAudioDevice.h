#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace platform {

// The machine's default audio output through SDL2: 32-bit float stereo, pulled from the renderer by
// SDL's callback thread. SDL may grant another rate and buffer size; GetFormat reports them.
// Latency = one granted buffer (the one queued behind the buffer playing) plus an extra amount for
// output stages SDL cannot see, settable at any time.
class SdlAudioDevice final : public engine::AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) override;
    void Close() override;
    bool IsOpen() const override { return deviceId_ != 0; }
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    engine::AudioFormat GetFormat() const override { return format_; }
    std::string GetName() const override { return "sdl"; }
    std::string GetOutputName() const override;
    std::string GetLastError() const override { return lastError_; }

    // Frames added to the reported latency; negative values count as 0. Reconfigures the renderer
    // when open.
    void SetExtraLatencyFrames(int frames);
    int GetExtraLatencyFrames() const { return extraLatencyFrames_; }

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy"...), empty when closed.
    std::string GetDriverName() const;

    // For SDL's callback only.
    void RenderFromCallback(float* out, int bytes);

private:
    uint32_t deviceId_ = 0;  // SDL_AudioDeviceID; 0 = closed
    engine::AudioRenderer* renderer_ = nullptr;
    engine::AudioFormat format_;
    int extraLatencyFrames_ = 0;
    bool running_ = false;
    bool subsystemStarted_ = false;
    std::string lastError_;
};

}  // namespace platform
