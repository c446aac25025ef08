#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Clock.h"

namespace platform {

// Sdl is the platform's real output: SDL on the desktop, Web Audio in the browser.
enum class AudioBackend { Sdl, Headless };

// "sdl" or "headless"; anything else is none.
std::optional<AudioBackend> ParseAudioBackend(std::string_view name);

// A closed device of the given kind. The headless one keeps time by `clock`, which must outlive it.
std::unique_ptr<engine::AudioDevice> CreateAudioDevice(AudioBackend backend, const engine::Clock& clock);

// Creates and opens a device for `renderer`. When SDL cannot open one (no sound card, no server),
// it logs a warning and opens the headless device instead, so play goes on in silence with a true
// clock. Returns null only if even that fails (the error is logged).
std::unique_ptr<engine::AudioDevice> OpenAudioDevice(AudioBackend backend, const engine::Clock& clock,
                                                     const engine::AudioDeviceSettings& desired,
                                                     engine::AudioRenderer& renderer);

}  // namespace platform
