/*
 * Keeps one process-wide mixer pointer, which it does not own, and one output name, falling back
 * to a silent mixer built on first need.
 */
#include "engine/audio/Audio.h"

namespace engine {
namespace {
AudioMixer* attached = nullptr;
std::string& OutputName() {
    static std::string name = "default";
    return name;
}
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

const std::string& Audio::GetOutputName() {
    return OutputName();
}

void Audio::SetOutputName(std::string name) {
    // An empty name restores the default.
    OutputName() = name.empty() ? "default" : std::move(name);
}

}  // namespace engine
