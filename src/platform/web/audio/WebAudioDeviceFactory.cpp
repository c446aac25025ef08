// The audio device factory of the web build: the real device is Web Audio's.
#include "engine/Log.h"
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

std::unique_ptr<engine::AudioDevice> OpenAudioDevice(AudioBackend backend, const engine::Clock& clock,
                                                     const engine::AudioDeviceSettings& desired,
                                                     engine::AudioRenderer& renderer) {
    std::unique_ptr<engine::AudioDevice> device = CreateAudioDevice(backend, clock);
    if (device->Open(desired, renderer)) return device;
    if (backend == AudioBackend::Sdl) {
        engine::Log::Warning(device->GetLastError() + "; playing without sound");
        device = CreateAudioDevice(AudioBackend::Headless, clock);
        if (device->Open(desired, renderer)) return device;
    }
    engine::Log::Error("Audio: " + device->GetLastError());
    return nullptr;
}

}  // namespace platform
