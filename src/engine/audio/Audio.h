#pragma once
#include "engine/audio/AudioMixer.h"

namespace engine {

// The game's one mixer, as components reach it. The application attaches the mixer that feeds its
// device; with none attached (tests of pure logic) a silent mixer that no device pulls stands in.
// Main thread only.
class Audio {
public:
    static AudioMixer& GetMixer();
    // Returns the mixer attached before; nullptr detaches.
    static AudioMixer* SetMixer(AudioMixer* mixer);
};

}  // namespace engine
