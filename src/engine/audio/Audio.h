#pragma once
#include "engine/audio/AudioMixer.h"

#include <string>

namespace engine {

// The game's one mixer, as components reach it. The application attaches the mixer that feeds its
// device; with none attached (tests of pure logic) a silent mixer that no device pulls stands in.
// Main thread only.
class Audio {
public:
    static AudioMixer& GetMixer();
    // Returns the mixer attached before; nullptr detaches.
    static AudioMixer* SetMixer(AudioMixer* mixer);
    // The name of the output the mixer plays to (AudioDevice::GetOutputName); "default" until the
    // application sets one. Timing offsets are kept per output under this name.
    static const std::string& GetOutputName();
    static void SetOutputName(std::string name);
};

}  // namespace engine
