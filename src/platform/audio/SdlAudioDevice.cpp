/*
 * Opens the default output through SDL and lets SDL's callback thread pull float samples from the
 * engine's renderer. Open starts the audio subsystem, opens the device paused and configures the
 * renderer with the granted format; Start then unpauses it. From there each callback goes through
 * AudioCallback to RenderFromCallback and on to the renderer. Close undoes Open in reverse and
 * does nothing to a part that was not opened.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <type_traits>

#include "engine/Log.h"

namespace platform {
namespace {

void AudioCallback(void* userdata, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(userdata)->RenderFromCallback(reinterpret_cast<float*>(stream), bytes);
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

namespace {

// SDL's audio format record, named here as the type SDL_OpenAudioDevice fills in with what the
// hardware granted.
template <class Result, class Name, class Capture, class Desired, class Obtained, class Changes>
Obtained GrantedFormatOf(Result (*)(Name, Capture, Desired, Obtained, Changes));
using SdlAudioFormat = std::remove_pointer_t<decltype(GrantedFormatOf(&SDL_OpenAudioDevice))>;

}  // namespace

bool SdlAudioDevice::Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) {
    // A reopen begins from the closed state, so each subsystem start keeps its one matching quit.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        lastError_ = std::string("SDL audio could not start: ") + SDL_GetError();
        return false;
    }
    subsystemStarted_ = true;

    SdlAudioFormat want{};
    want.freq = desired.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // A request for 20 frames becomes 64; the upper bound also keeps the value within SDL's 16-bit
    // field.
    want.samples = static_cast<Uint16>(std::clamp(desired.bufferFrames, 64, 8192));
    want.callback = AudioCallback;
    want.userdata = this;
    SdlAudioFormat have{};
    // Set before the device opens, because the callback reaches the renderer through this pointer.
    renderer_ = &renderer;
    // Format and channels are fixed (SDL converts if the hardware differs); rate and buffer size
    // follow the hardware to avoid a second resampling stage.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        // The message is copied before the subsystem quits, since later SDL calls may replace it.
        lastError_ = std::string("SDL could not open an audio device: ") + SDL_GetError();
        renderer_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return false;
    }
    deviceId_ = id;
    format_.sampleRate = have.freq;
    format_.channels = have.channels;
    format_.bufferFrames = have.samples;
    // With 512 frames granted and 96 extra, the renderer is told 608.
    format_.latencyFrames = have.samples + extraLatencyFrames_;
    renderer.Configure(format_);
    engine::Log::Info("Audio: " + GetDriverName() + " device at " + std::to_string(have.freq) + " Hz, " +
                      std::to_string(have.samples) + "-frame buffer");
    return true;
}

void SdlAudioDevice::Close() {
    // The device goes before renderer_ is cleared, or a callback still running would use a null
    // pointer.
    if (deviceId_ != 0) {
        SDL_CloseAudioDevice(deviceId_);  // waits for a running callback to return
        deviceId_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    renderer_ = nullptr;
    running_ = false;
}

void SdlAudioDevice::Start() {
    if (deviceId_ != 0) {
        SDL_PauseAudioDevice(deviceId_, 0);
        running_ = true;
    }
}

void SdlAudioDevice::Stop() {
    if (deviceId_ != 0) {
        SDL_PauseAudioDevice(deviceId_, 1);  // returns once the callback is not running
    }
    running_ = false;
}

void SdlAudioDevice::SetExtraLatencyFrames(int frames) {
    extraLatencyFrames_ = std::max(0, frames);
    if (deviceId_ != 0) {
        // Computed afresh from the buffer size, so repeated calls replace the extra amount and do
        // not add up. While closed, the value just waits for the next Open.
        format_.latencyFrames = format_.bufferFrames + extraLatencyFrames_;
        renderer_->Configure(format_);
    }
}

std::string SdlAudioDevice::GetOutputName() const {
    // The default output is what the device was opened on; the system names it when it can.
    char* name = nullptr;
    SDL_AudioSpec outputFormat{};
    if (deviceId_ != 0 && SDL_GetDefaultAudioInfo(&name, &outputFormat, 0) == 0 && name != nullptr) {
        std::string result = name;
        SDL_free(name);
        if (!result.empty()) return result;
    }
    const std::string driver = GetDriverName();
    // Without a system name the result is, for example, "sdl alsa", or plain "sdl" when closed.
    return driver.empty() ? GetName() : GetName() + " " + driver;
}

std::string SdlAudioDevice::GetDriverName() const {
    const char* name = deviceId_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

void SdlAudioDevice::RenderFromCallback(float* out, int bytes) {
    // Stereo float makes 8 bytes a frame, so a 4096-byte request is 512 frames.
    const int frameBytes = static_cast<int>(sizeof(float)) * format_.channels;
    const int frames = bytes / frameBytes;
    renderer_->Render(out, frames);
    // Silences a trailing partial frame: of 4100 bytes, 4096 are rendered and the last 4 zeroed.
    std::fill(reinterpret_cast<Uint8*>(out) + frames * frameBytes, reinterpret_cast<Uint8*>(out) + bytes, 0);
}

}  // namespace platform
