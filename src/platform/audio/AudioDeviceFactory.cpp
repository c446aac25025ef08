/*
 * Turns a backend name into an enum value and that value into an unopened device; names match
 * exactly, so "SDL" gives no backend.
 */
#include "platform/audio/AudioDeviceFactory.h"

#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/VirtualAudioDevice.h"

namespace platform {

std::optional<AudioBackend> ParseAudioBackend(std::string_view name) {
    if (name == "sdl") {
        return AudioBackend::Sdl;
    }
    if (name == "headless") {
        return AudioBackend::Headless;
    }
    return std::nullopt;
}

std::unique_ptr<engine::AudioDevice> CreateAudioDevice(AudioBackend backend, const engine::Clock& clock) {
    if (backend == AudioBackend::Sdl) {
        return std::make_unique<SdlAudioDevice>();
    }
    // Only this device takes the clock; the SDL one is built without it.
    return std::make_unique<VirtualAudioDevice>(clock);
}

}  // namespace platform
