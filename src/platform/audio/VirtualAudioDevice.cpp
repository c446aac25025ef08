/*
 * Renders audio on demand by a clock instead of by hardware. Start notes the time and the frames
 * already rendered; each Pump asks FramesDue how far the clock has moved since and renders that
 * much through RenderBlock. The blocks are sized by the granted buffer or by the block pattern,
 * and go to the sink and the capture when these are set. consumedFrames_ ties it together:
 * RenderBlock advances it and FramesDue subtracts it.
 */
#include "platform/audio/VirtualAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 768000;
constexpr int kMaxChannels = 8;
constexpr int kMaxBufferFrames = 1 << 16;
// Absorbs the rounding of a clock stepped in decimal fractions (0.01 s × 48000 = 479.99999...).
constexpr double kFrameEpsilon = 1e-6;

}  // namespace

VirtualAudioDevice::VirtualAudioDevice(const engine::Clock& clock, int latencyFrames)
    : clock_(clock), latencyOverride_(latencyFrames) {}

bool VirtualAudioDevice::Open(const engine::AudioDeviceSettings& desired, engine::AudioRenderer& renderer) {
    Close();
    if (desired.sampleRate < kMinRate || desired.sampleRate > kMaxRate || desired.channels < 1 ||
        desired.channels > kMaxChannels || desired.bufferFrames < 1) {
        lastError_ = "unsupported audio format: " + std::to_string(desired.sampleRate) + " Hz, " +
                     std::to_string(desired.channels) + " channels, " + std::to_string(desired.bufferFrames) +
                     "-frame buffer";
        // The device stays closed after a refusal, as Close has already run.
        return false;
    }
    format_.sampleRate = desired.sampleRate;
    format_.channels = desired.channels;
    format_.bufferFrames = std::min(desired.bufferFrames, kMaxBufferFrames);
    // An override of 0 is honoured as no latency; only a negative one falls back to the buffer
    // size.
    format_.latencyFrames = latencyOverride_ >= 0 ? latencyOverride_ : format_.bufferFrames;
    buffer_.assign(static_cast<size_t>(format_.bufferFrames) * static_cast<size_t>(format_.channels), 0.0f);
    consumedFrames_ = 0;
    renderer_ = &renderer;
    renderer.Configure(format_);
    return true;
}

void VirtualAudioDevice::Close() {
    running_ = false;
    renderer_ = nullptr;
}

void VirtualAudioDevice::Start() {
    // A second Start while running would move the start time and lose the frames due since the
    // last Pump.
    if (renderer_ == nullptr || running_) {
        return;
    }
    running_ = true;
    startSeconds_ = clock_.NowSeconds();
    framesAtStart_ = consumedFrames_;
}

void VirtualAudioDevice::Stop() {
    // Must come before running_ is cleared, because Pump does nothing on a stopped device.
    Pump();
    running_ = false;
}

int64_t VirtualAudioDevice::FramesDue() const {
    const double elapsed = clock_.NowSeconds() - startSeconds_;
    // Written as a negation so that a NaN is turned away along with a clock that stands still or
    // runs back.
    if (!(elapsed > 0.0)) {
        return 0;
    }
    const auto total = static_cast<int64_t>(std::floor(elapsed * format_.sampleRate + kFrameEpsilon));
    // Pattern blocks can run ahead: if 512 frames were pulled when 480 were due, a Pump at 500
    // gets -12, held at 0.
    return std::max<int64_t>(0, framesAtStart_ + total - consumedFrames_);
}

void VirtualAudioDevice::SetBlockPattern(BlockPattern pattern) {
    pattern_ = std::move(pattern);
}

void VirtualAudioDevice::Pump() {
    if (!running_) {
        return;
    }
    if (!pattern_) {
        RenderFrames(FramesDue());
        return;
    }
    for (int64_t due = FramesDue(); due > 0;) {
        // The lower bound of 1 makes due shrink on every pass, so the loop ends even if the
        // pattern gives 0.
        const int block = std::clamp(pattern_(), 1, kMaxBufferFrames);
        RenderBlock(block);
        due -= block;
    }
}

void VirtualAudioDevice::RenderFrames(int64_t frames) {
    while (frames > 0) {
        // With a 512-frame buffer, 1200 frames go out as 512, 512 and 176.
        const int block = static_cast<int>(std::min<int64_t>(frames, format_.bufferFrames));
        RenderBlock(block);
        frames -= block;
    }
}

void VirtualAudioDevice::RenderBlock(int frames) {
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(format_.channels);
    if (buffer_.size() < count) {
        buffer_.resize(count);  // a pattern's block larger than the granted buffer
    }
    if (sink_ || capture_) {
        renderer_->Render(buffer_.data(), frames);
    } else {
        renderer_->RenderUnheard(buffer_.data(), frames);  // samples no one reads are not mixed
    }
    if (sink_) {
        sink_(buffer_.data(), frames);
    }
    if (capture_) {
        // Only the first count samples belong to this block; the buffer may be longer.
        captured_.insert(captured_.end(), buffer_.begin(), buffer_.begin() + static_cast<long>(count));
    }
    consumedFrames_ += frames;
}

}  // namespace platform
