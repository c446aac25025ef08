#include "platform/web/audio/WebAudioDevice.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace platform::web {

// web/js/library_tarvelle.js.
extern "C" {
int tarvelle_audio_open(int bufferFrames, void* device);  // the context's rate, 0 when there is none
void tarvelle_audio_close();
double tarvelle_audio_latency_seconds();  // base plus output latency as the context reports them

// Called by the page's script node for each buffer it plays.
EMSCRIPTEN_KEEPALIVE float* tarvelle_audio_render(void* device, int frames) {
    return static_cast<WebAudioDevice*>(device)->RenderFromPage(frames);
}
}

namespace {

// The script node's buffer: short enough for a close clock, long enough that the main thread's frames
// (every 16.7 ms) never leave it empty.
constexpr int kNodeBufferFrames = 1024;

}  // namespace

WebAudioDevice::~WebAudioDevice() { Close(); }

bool WebAudioDevice::Open(const engine::AudioDeviceSettings&, engine::AudioRenderer& renderer) {
    Close();
    const int rate = tarvelle_audio_open(kNodeBufferFrames, this);
    if (rate <= 0) {
        lastError_ = "the browser gives no Web Audio context";
        return false;
    }
    renderer_ = &renderer;
    format_.sampleRate = rate;
    format_.channels = 2;
    format_.bufferFrames = kNodeBufferFrames;
    format_.latencyFrames = 2 * kNodeBufferFrames;
    buffer_.assign(static_cast<size_t>(kNodeBufferFrames) * 2, 0.0f);
    open_ = true;
    Pump();
    renderer.Configure(format_);
    engine::Log::Info("Audio: Web Audio at " + std::to_string(rate) + " Hz, " + std::to_string(kNodeBufferFrames) +
                      "-frame buffer");
    return true;
}

void WebAudioDevice::Close() {
    if (open_) tarvelle_audio_close();
    open_ = false;
    running_ = false;
    renderer_ = nullptr;
}

void WebAudioDevice::Start() { running_ = open_; }
void WebAudioDevice::Stop() { running_ = false; }

void WebAudioDevice::Pump() {
    if (!open_) return;
    const double seconds = std::max(0.0, tarvelle_audio_latency_seconds());
    const int latency = 2 * kNodeBufferFrames + static_cast<int>(std::lround(seconds * format_.sampleRate));
    if (latency != format_.latencyFrames) {
        format_.latencyFrames = latency;
        if (renderer_) renderer_->Configure(format_);
    }
}

float* WebAudioDevice::RenderFromPage(int frames) {
    frames = std::clamp(frames, 0, kNodeBufferFrames);
    if (running_ && renderer_)
        renderer_->Render(buffer_.data(), frames);
    else
        std::fill(buffer_.begin(), buffer_.end(), 0.0f);
    return buffer_.data();
}

}  // namespace platform::web
