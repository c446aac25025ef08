// Opening the real device with the virtual one to fall back on, for every platform (the devices
// themselves come from the platform's CreateAudioDevice).
#include "engine/Log.h"
#include "platform/audio/AudioDeviceFactory.h"

namespace platform {

std::unique_ptr<engine::AudioDevice> OpenAudioDevice(AudioBackend backend, const engine::Clock& clock,
                                                     const engine::AudioDeviceSettings& desired,
                                                     engine::AudioRenderer& renderer) {
    std::unique_ptr<engine::AudioDevice> device = CreateAudioDevice(backend, clock);
    if (device->Open(desired, renderer)) {
        return device;
    }
    if (backend == AudioBackend::Sdl) {
        engine::Log::Warning(device->GetLastError() + "; playing without sound");
        device = CreateAudioDevice(AudioBackend::Headless, clock);
        if (device->Open(desired, renderer)) {
            return device;
        }
    }
    engine::Log::Error("Audio: " + device->GetLastError());
    return nullptr;
}

}  // namespace platform
