#include "platform/web/audio/WebAudioDevice.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include "engine/Log.h"

namespace platform::web {

// web/js/library_tarvelle.js.
extern "C" {
// Makes the context and starts loading its worklet over `ring`; the context's rate, 0 when the browser
// has no Web Audio context or no audio worklet. The page then moves ring->state to Ready or Failed.
int tarvelle_audio_open(SampleRing* ring, float* samples, int capacityFrames);
// Closes the context; the page moves ring->state to Released once it has stopped.
void tarvelle_audio_close();
}

namespace {

// What the mixer renders at a time: one of the browser's render quanta, so the ring is topped up as
// soon as the worklet has taken a quantum out.
constexpr uint32_t kBlockFrames = 128;
static_assert(SampleRing::kCapacityFrames % kBlockFrames == 0, "a block never straddles the ring's end");
// How far ahead of the worklet the mixer keeps the ring: about 21 ms at 48 kHz, room for the mixer
// thread to be late now and then without the worklet running dry.
constexpr uint32_t kFillFrames = 1024;
static_assert(kFillFrames <= SampleRing::kCapacityFrames);
// The mixer thread's longest sleep: the worklet wakes it when it consumes, this only bounds how long a
// Close or Start waits for it.
constexpr double kIdleWaitMs = 50.0;
// How long Open and Close wait for the page's side (loading a small module from the site, stopping the
// context).
constexpr double kPageAnswerMs = 5000.0;

// Waits on the wall clock while the page leaves `ring.state` at `from`; false on the time running out.
bool WaitWhileState(SampleRing& ring, int32_t from, double milliseconds) {
    const double deadline = emscripten_get_now() + milliseconds;
    for (;;) {
        const int32_t state = ring.state.load();
        if (state != from) return true;
        const double left = deadline - emscripten_get_now();
        if (left <= 0) return false;
        emscripten_futex_wait(&ring.state, static_cast<uint32_t>(state), left);
    }
}

// Closes the page's context and frees the ring once the page says its worklet has stopped; a ring the
// page does not let go of in time is left allocated, since the worklet may still write its counts.
void CloseContext(std::unique_ptr<SampleRing> ring) {
    ring->state = SampleRing::Closing;
    tarvelle_audio_close();
    if (!WaitWhileState(*ring, SampleRing::Closing, kPageAnswerMs)) {
        engine::Log::Warning("Audio: the page did not close Web Audio in time; its ring is left allocated");
        (void)ring.release();
    }
}

}  // namespace

WebAudioDevice::~WebAudioDevice() { Close(); }

bool WebAudioDevice::Open(const engine::AudioDeviceSettings&, engine::AudioRenderer& renderer) {
    Close();
    auto ring = std::make_unique<SampleRing>();
    const int rate = tarvelle_audio_open(ring.get(), ring->samples, static_cast<int>(SampleRing::kCapacityFrames));
    if (rate <= 0) {
        lastError_ = "the browser gives no Web Audio context with an audio worklet";
        return false;
    }
    if (!WaitWhileState(*ring, SampleRing::Loading, kPageAnswerMs) || ring->state.load() != SampleRing::Ready) {
        CloseContext(std::move(ring));
        lastError_ = "the page's audio worklet (audio-worklet.js) did not load";
        return false;
    }
    ring_ = std::move(ring);
    renderer_ = &renderer;
    format_.sampleRate = rate;
    format_.channels = 2;
    format_.bufferFrames = static_cast<int>(kBlockFrames);
    latencyFrames_ = ring_->outputLatencyFrames.load();
    format_.latencyFrames = latencyFrames_;
    renderer.Configure(format_);
    closing_ = false;
    mixer_ = std::thread([this] { MixUntilClosed(); });
    engine::Log::Info("Audio: Web Audio worklet at " + std::to_string(rate) + " Hz, " +
                      std::to_string(kFillFrames) + " frames mixed ahead");
    return true;
}

void WebAudioDevice::Close() {
    if (!ring_) return;
    Stop();
    closing_ = true;
    emscripten_futex_wake(&ring_->consumed, 1);
    if (mixer_.joinable()) mixer_.join();
    CloseContext(std::move(ring_));
    renderer_ = nullptr;
}

void WebAudioDevice::Start() {
    if (!ring_) return;
    running_ = true;
    ring_->playing = 1;
    emscripten_futex_wake(&ring_->consumed, 1);
}

void WebAudioDevice::Stop() {
    running_ = false;
    if (ring_) ring_->playing = 0;
    std::lock_guard wait(rendering_);  // a render in progress finishes before the renderer is let go
}

engine::AudioFormat WebAudioDevice::GetFormat() const {
    engine::AudioFormat format = format_;
    format.latencyFrames = latencyFrames_.load();
    return format;
}

void WebAudioDevice::MixUntilClosed() {
    SampleRing& ring = *ring_;
    uint32_t written = ring.written.load();
    while (!closing_.load()) {
        const uint32_t consumed = ring.consumed.load();
        bool room = false;
        {
            std::lock_guard lock(rendering_);
            if (running_.load()) {
                if (written - consumed + kBlockFrames <= kFillFrames) {
                    renderer_->Render(ring.Slot(written), static_cast<int>(kBlockFrames));
                    written += kBlockFrames;
                    ring.written = written;
                    room = written - consumed + kBlockFrames <= kFillFrames;
                }
                FollowLatency(written - consumed);
            }
        }
        if (!room) emscripten_futex_wait(&ring.consumed, consumed, kIdleWaitMs);
    }
}

void WebAudioDevice::FollowLatency(uint32_t bufferedFrames) {
    const int latency = static_cast<int>(bufferedFrames) + ring_->outputLatencyFrames.load();
    if (latency == latencyFrames_.load()) return;
    latencyFrames_ = latency;
    engine::AudioFormat format = format_;
    format.latencyFrames = latency;
    renderer_->Configure(format);
}

}  // namespace platform::web
