// The audio devices of the web build: the real one is Web Audio's (AudioDeviceOpen.cpp opens it).
#include "platform/audio/AudioDeviceFactory.h"
#include "platform/audio/VirtualAudioDevice.h"
#include "platform/web/audio/WebAudioDevice.h"

namespace platform {

std::optional<AudioBackend> ParseAudioBackend(std::string_view name) {
    if (name == "webaudio") return AudioBackend::Sdl;
    if (name == "headless") return AudioBackend::Headless;
    return std::nullopt;
}

std::unique_ptr<engine::AudioDevice> CreateAudioDevice(AudioBackend backend, const engine::Clock& clock) {
    if (backend == AudioBackend::Sdl) return std::make_unique<web::WebAudioDevice>();
    return std::make_unique<VirtualAudioDevice>(clock);
}

}  // namespace platform
