#pragma once
#include <atomic>
#include <cstdint>

namespace platform::web {

// The mixed sound on its way to the browser: the mixer thread writes interleaved stereo frames into
// the ring in the game's memory, the page's audio worklet (web/js/audio-worklet.js) reads them out
// on the browser's audio thread. Each side advances only its own count; both counts wrap at 2^32
// together with the slots, since the capacity is a power of two. The worklet reads the header as
// 32-bit words in this order, so the order and sizes are fixed.
struct SampleRing {
    static constexpr uint32_t kCapacityFrames = 4096;
    static_assert((kCapacityFrames & (kCapacityFrames - 1)) == 0, "the counts wrap with the slots");

    // What the page's side is doing; only the page moves it off Loading and Closing.
    enum State : int32_t { Loading = 0, Ready = 1, Failed = -1, Closing = 2, Released = 3 };

    std::atomic<uint32_t> written{0};         // frames the mixer thread has put in
    std::atomic<uint32_t> consumed{0};        // frames the worklet has played (woken on each change)
    std::atomic<uint32_t> underruns{0};       // render quanta the worklet found short while playing
    std::atomic<int32_t> state{Loading};      // woken on each change
    std::atomic<int32_t> playing{0};          // the device is started: an empty ring is an underrun
    std::atomic<int32_t> outputLatencyFrames{0};  // the context's base plus output latency, by the page
    uint32_t capacityFrames = kCapacityFrames;
    uint32_t unused = 0;
    alignas(16) float samples[kCapacityFrames * 2] = {};

    uint32_t Buffered() const { return written.load() - consumed.load(); }
    float* Slot(uint32_t frame) { return samples + (frame & (kCapacityFrames - 1)) * 2; }
};

}  // namespace platform::web
