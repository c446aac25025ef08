/*
 * Keeps one clip's place in time and adds its samples into a device buffer. Position rests on two
 * integers, the anchor in source frames and the device frames handed out since, and the heard
 * frame, the mixing position and the end test are all derived from them. Play, Pause, Stop and
 * SeekFrame only change that state, and the next Mix or Skip picks it up. Both move the count on
 * in the same way, but Skip computes in one step what Mix reaches frame by frame. SetClip has to
 * give the voice a playable clip before Play has any effect.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kMaxClipChannels = 255;
constexpr int kMaxClipRate = 1'536'000;

}  // namespace

// The lower bounds also protect later arithmetic: Skip divides by the clip rate, and only a clip
// accepted here leaves data_ non-null, which Mix and Skip check first.
bool AudioVoice::IsPlayable(const AudioClip* clip) {
    return clip != nullptr && clip->channels >= 1 && clip->channels <= kMaxClipChannels &&
           clip->sampleRate >= 1 && clip->sampleRate <= kMaxClipRate && clip->frameCount() > 0;
}

AudioClipPtr AudioVoice::SetClip(AudioClipPtr clip, const AudioFormat& format) {
    if (!IsPlayable(clip.get())) {
        clip.reset();
    }
    // Stopping first makes the state Idle, so the SetFormat call below does not re-anchor the new
    // clip at a place heard in the old one.
    Stop();
    AudioClipPtr previous = std::exchange(clip_, std::move(clip));
    data_ = clip_ ? clip_->samples.data() : nullptr;
    frameCount_ = clip_ ? static_cast<int64_t>(clip_->frameCount()) : 0;
    clipChannels_ = clip_ ? clip_->channels : 0;
    clipRate_ = clip_ ? clip_->sampleRate : 0;
    SetFormat(format);
    // SetFormat rebuilds the map only when the device's channel count changes, so a clip with
    // another channel count needs this call.
    map_ = MakeChannelMap(clipChannels_, deviceChannels_);
    return previous;
}

void AudioVoice::SetFormat(const AudioFormat& format) {
    if (format.sampleRate != deviceRate_ && state_ != State::Idle && state_ != State::Ended) {
        // This must run before the rate and latency are overwritten, because GetHeardFrame
        // converts the handed count with the old values.
        anchorFrame_ = GetHeardFrame();
        handedFrames_ = 0;
    }
    deviceRate_ = format.sampleRate;
    latencyFrames_ = std::max(0, format.latencyFrames);
    if (format.channels != deviceChannels_) {
        deviceChannels_ = format.channels;
        map_ = MakeChannelMap(clipChannels_, deviceChannels_);
    }
}

void AudioVoice::Play(int64_t startDeviceFrame) {
    if (data_ == nullptr || state_ == State::Playing) {
        return;
    }
    // Resuming ignores the new start frame and keeps the anchor, the handed count and any delay
    // still pending.
    if (state_ == State::Paused) {
        Resume();
        return;
    }
    if (state_ == State::Ended) {
        anchorFrame_ = 0;
    }
    handedFrames_ = 0;
    startDeviceFrame_ = startDeviceFrame;
    endedFlag_ = false;
    state_ = State::Playing;
}

void AudioVoice::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void AudioVoice::Resume() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
    }
}

void AudioVoice::Stop() {
    state_ = State::Idle;
    anchorFrame_ = 0;
    handedFrames_ = 0;
    endedFlag_ = false;
}

void AudioVoice::SeekFrame(int64_t frame) {
    // Seeking to the length itself is allowed: a playing voice then hands out silence for the
    // latency and ends.
    anchorFrame_ = std::clamp<int64_t>(frame, 0, frameCount_);
    handedFrames_ = 0;
    if (state_ == State::Ended) {
        state_ = State::Idle;
    }
}

void AudioVoice::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int64_t AudioVoice::HeardOffsetFrames() const {
    // With a latency of 480, 300 handed frames give 0 and 1480 give 1000.
    return std::max<int64_t>(0, handedFrames_ - latencyFrames_);
}

int64_t AudioVoice::GetHeardFrame() const {
    switch (state_) {
        case State::Idle:
            return anchorFrame_;
        case State::Ended:
            return frameCount_;
        case State::Playing:
        case State::Paused:
            break;
    }
    // Multiplying before dividing keeps the precision: 1000 device frames at 48000 Hz of a 44100
    // Hz clip are 44100000 / 48000, so 918 source frames.
    const int64_t heard = anchorFrame_ + HeardOffsetFrames() * clipRate_ / deviceRate_;
    return std::min(heard, frameCount_);
}

double AudioVoice::GetHeardFrameExact() const {
    if (state_ == State::Idle || state_ == State::Ended) {
        return static_cast<double>(GetHeardFrame());
    }
    const double heard = static_cast<double>(anchorFrame_) +
                         static_cast<double>(HeardOffsetFrames() * clipRate_) / deviceRate_;
    return std::min(heard, static_cast<double>(frameCount_));
}

double AudioVoice::GetHandedFrameExact() const {
    if (state_ == State::Idle || state_ == State::Ended) {
        return static_cast<double>(GetHeardFrame());
    }
    // There is no cap here, so the value can pass the clip's length while the trailing silence is
    // handed out.
    return static_cast<double>(anchorFrame_) + static_cast<double>(handedFrames_ * clipRate_) / deviceRate_;
}

bool AudioVoice::HasHeardEnd() const {
    // Both sides are cross-multiplied, so no division rounds the end early. A 44100-frame clip at
    // 44100 Hz from anchor 0, on a 48000 Hz device with latency 480, ends at 48480 handed frames.
    return (handedFrames_ - latencyFrames_) * clipRate_ >= (frameCount_ - anchorFrame_) * deviceRate_;
}

void AudioVoice::Mix(float* out, int frames, int64_t blockStartFrame, float busGain) {
    if (state_ != State::Playing || data_ == nullptr) {
        return;
    }
    int first = 0;
    // For a block of 256 frames starting at 1000, a start at 1100 gives first = 100. A start at
    // 1300 leaves the whole block alone, and waiting frames are never counted as handed.
    if (startDeviceFrame_ > blockStartFrame) {
        const int64_t wait = startDeviceFrame_ - blockStartFrame;
        if (wait >= frames) {
            return;
        }
        first = static_cast<int>(wait);
    }

    // Everything the loop reads lives in locals: stores into `out` could otherwise alias members.
    const int taps = map_.count;
    std::array<int, ChannelMap::kMaxTaps> source{};
    std::array<int, ChannelMap::kMaxTaps> device{};
    std::array<float, ChannelMap::kMaxTaps> gain{};
    for (size_t t = 0; t < static_cast<size_t>(taps); ++t) {
        source[t] = map_.taps[t].source;
        device[t] = map_.taps[t].device;
        gain[t] = map_.taps[t].gain * volume_ * busGain;
    }
    const float* const data = data_;
    const int64_t frameCount = frameCount_;
    const int64_t rate = deviceRate_;
    const size_t stride = static_cast<size_t>(clipChannels_);
    const size_t outStride = static_cast<size_t>(deviceChannels_);

    // The source position as a whole frame plus a phase in 1/deviceRate steps.
    int64_t handed = handedFrames_;
    // The position is worked out afresh from the handed count in each block. From 44100 to 48000
    // Hz the whole step is 0 and the phase step 44100: after one frame the phase is 44100, after
    // two it is 40200 with index 1.
    const int64_t scaled = handed * clipRate_;
    int64_t index = anchorFrame_ + scaled / rate;
    int64_t phase = scaled % rate;
    const int64_t wholeStep = clipRate_ / rate;
    const int64_t phaseStep = clipRate_ % rate;
    const float phaseScale = 1.0f / static_cast<float>(rate);

    for (int i = first; i < frames; ++i) {
        float* o = out + static_cast<size_t>(i) * outStride;
        const float frac = static_cast<float>(phase) * phaseScale;
        if (index + 1 < frameCount) {
            const float* a = data + static_cast<size_t>(index) * stride;
            const float* b = a + stride;
            for (int t = 0; t < taps; ++t) {
                const float s0 = a[source[t]];
                o[device[t]] += gain[t] * (s0 + frac * (b[source[t]] - s0));
            }
        } else if (index < frameCount) {  // the last frame fades towards the silence after it
            const float* a = data + static_cast<size_t>(index) * stride;
            for (int t = 0; t < taps; ++t) {
                o[device[t]] += gain[t] * (a[source[t]] * (1.0f - frac));
            }
        }
        ++handed;
        index += wholeStep;
        phase += phaseStep;
        // Phase and step are both below the rate, so their sum is below twice the rate and one
        // subtraction is enough.
        if (phase >= rate) {
            phase -= rate;
            ++index;
        }
        // Past the last frame nothing is added, but frames are still counted until the latency has
        // passed. The member is stored first because HasHeardEnd reads it, not the local.
        if (index >= frameCount) {
            handedFrames_ = handed;
            if (HasHeardEnd()) {
                state_ = State::Ended;
                endedFlag_ = true;
                return;
            }
        }
    }
    handedFrames_ = handed;
}

void AudioVoice::Skip(int frames, int64_t blockStartFrame) {
    if (state_ != State::Playing || data_ == nullptr) {
        return;
    }
    int first = 0;
    if (startDeviceFrame_ > blockStartFrame) {
        const int64_t wait = startDeviceFrame_ - blockStartFrame;
        if (wait >= frames) {
            return;
        }
        first = static_cast<int>(wait);
    }
    // Mix ends the voice at the first frame handed after which the end has been heard (which implies
    // it has passed the clip's last frame): the least count h > handed with
    // (h - latency) × clip rate >= (length - anchor) × device rate.
    const int64_t handed = handedFrames_;
    const int64_t owed = (frameCount_ - anchorFrame_) * deviceRate_;
    // Rounds up to whole device frames: 10 frames left at 44100 Hz on a 48000 Hz device owe
    // 480000, and 480000 / 44100 becomes 11.
    const int64_t heardAt = owed <= 0 ? -((-owed) / clipRate_) : (owed + clipRate_ - 1) / clipRate_;
    // Mix tests for the end only after handing a frame, hence at least handed + 1. With latency
    // 480 and the 11 frames above, the end falls at 491.
    const int64_t endAt = std::max(handed + 1, latencyFrames_ + heardAt);
    const int64_t last = handed + (frames - first);
    if (endAt <= last) {
        handedFrames_ = endAt;
        state_ = State::Ended;
        endedFlag_ = true;
        return;
    }
    handedFrames_ = last;
}

bool AudioVoice::TakeEndedFlag() {
    return std::exchange(endedFlag_, false);
}

}  // namespace engine
