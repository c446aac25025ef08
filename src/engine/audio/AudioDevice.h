#pragma once
#include <string>

#include "engine/audio/AudioFormat.h"

namespace engine {

// What the game asks of an output device; the device may grant something else (GetFormat says what).
struct AudioDeviceSettings {
    int sampleRate = 48000;
    int channels = 2;
    int bufferFrames = 512;
};

// One audio output. It pulls samples from a renderer (the mixer) at its own pace: a real device from
// its callback thread, the virtual device from Pump on the main thread. Every method is for the main
// thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the device paused, with `renderer` as its source of samples, and configures the renderer
    // with the granted format. The renderer must outlive the device or its Close. On failure returns
    // false and GetLastError says why.
    virtual bool Open(const AudioDeviceSettings& desired, AudioRenderer& renderer) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Starts and stops pulling samples; the renderer is not called while stopped.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    // The granted rate, channels, buffer and latency; meaningful once open.
    virtual AudioFormat GetFormat() const = 0;
    int GetSampleRate() const { return GetFormat().sampleRate; }
    int GetLatencyFrames() const { return GetFormat().latencyFrames; }

    // Once per game frame on the main thread. A device driven by its own thread does nothing here.
    virtual void Pump() {}

    // "sdl" or "headless", for logs and tests.
    virtual std::string GetName() const = 0;
    // The output the sound goes to as the system names it (a headset, a speaker, a monitor), for
    // settings kept per output; the backend's name where the system gives none.
    virtual std::string GetOutputName() const { return GetName(); }
    virtual std::string GetLastError() const = 0;
};

}  // namespace engine
