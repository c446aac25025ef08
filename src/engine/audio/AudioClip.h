#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded audio: interleaved float PCM in [-1, 1]. Immutable once made; shared between the analysis
// service, the mixer and whoever loaded it.
struct AudioClip {
    std::string name;          // the file name without its extension
    int sampleRate = 44100;    // frames per second
    int channels = 2;
    std::vector<float> samples;  // frameCount() * channels values

    size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double lengthSeconds() const { return sampleRate > 0 ? double(frameCount()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
