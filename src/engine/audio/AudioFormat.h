#pragma once
#include <cstdint>

namespace engine {

// What an open device actually runs at. Frames are sample frames: one value per channel.
struct AudioFormat {
    int sampleRate = 48000;   // device frames per second
    int channels = 2;         // interleaved in the render buffer
    int bufferFrames = 512;   // frames the device asks for at a time
    int latencyFrames = 512;  // frames handed to the device that have not been heard yet

    bool operator==(const AudioFormat&) const = default;
};

// Produces the samples a device plays. The device calls Configure before its first Render and again
// whenever its format or latency changes; Render runs on the device's thread (the audio callback of a
// real device), so an implementation must not block for long, allocate or free memory there.
class AudioRenderer {
public:
    virtual ~AudioRenderer() = default;
    virtual void Configure(const AudioFormat& format) = 0;
    // Fills `frames` frames of interleaved float samples in [-1, 1] (overwrites, does not add).
    virtual void Render(float* out, int frames) = 0;
    // Moves on by `frames` as Render does, for a device that sends the samples nowhere; `scratch`
    // (room for `frames` frames) may be written. A renderer that can tell what rendering changes
    // does only that.
    virtual void RenderUnheard(float* scratch, int frames) { Render(scratch, frames); }
};

}  // namespace engine
