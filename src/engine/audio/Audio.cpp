#include "engine/audio/Audio.h"

namespace engine {
namespace {
AudioMixer* attached = nullptr;
}  // namespace

AudioMixer& Audio::GetMixer() {
    if (attached) return *attached;
    static AudioMixer silent;
    return silent;
}

AudioMixer* Audio::SetMixer(AudioMixer* mixer) {
    AudioMixer* previous = attached;
    attached = mixer;
    return previous;
}

}  // namespace engine
