#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/ChannelMap.h"

namespace engine {

// One clip playing in the mixer: its place in the clip, its volume and how its channels and rate map
// onto the device's. Not thread-safe: the mixer guards every voice with its lock. Mix, the only call
// the audio thread makes, never allocates and never lets go of the clip, so a clip is always freed on
// the thread that changes the voice.
//
// Timekeeping: the voice counts the device frames it has handed out since its anchor (the source
// frame it started or was last moved to). Source frames handed = anchor + handed × clip rate / device
// rate, in exact integer arithmetic, so nothing drifts over a long song. The frame being heard is that
// count minus the device latency, never before the anchor.
class AudioVoice {
public:
    enum class State { Idle, Playing, Paused, Ended };

    // A clip the mixer can play: frames, 1 to 255 channels, a rate from 1 Hz to 1.536 MHz.
    static bool IsPlayable(const AudioClip* clip);

    // Replaces the clip (an unplayable one leaves the voice empty) and stops. Returns the previous
    // clip so the caller can free it outside the lock.
    AudioClipPtr SetClip(AudioClipPtr clip, const AudioFormat& format);
    const AudioClipPtr& GetClip() const { return clip_; }

    // A new device format; a rate change re-anchors at the frame being heard, since a reopened
    // device starts with an empty buffer.
    void SetFormat(const AudioFormat& format);

    // Starts at the anchor once the device reaches `startDeviceFrame` (frames rendered by the mixer
    // so far, plus any delay); resumes if paused; restarts from 0 after the end; no-op while playing.
    void Play(int64_t startDeviceFrame);
    void Pause();
    void Resume();
    void Stop();                    // back to frame 0
    void SeekFrame(int64_t frame);  // clamped to [0, length]; keeps playing or paused

    State GetState() const { return state_; }
    bool IsPlaying() const { return state_ == State::Playing; }
    int64_t GetStartDeviceFrame() const { return startDeviceFrame_; }

    void SetVolume(float volume);  // clamped to [0, 1]; NaN is 0
    float GetVolume() const { return volume_; }

    int64_t GetLengthFrames() const { return frameCount_; }
    int GetClipRate() const { return clipRate_; }
    // The frame being heard, in source frames: whole frames and exact (fractional) value.
    int64_t GetHeardFrame() const;
    double GetHeardFrameExact() const;
    // Source frames handed to the device so far (includes what is still buffered).
    double GetHandedFrameExact() const;

    // Adds this voice into `out` (device format, interleaved), whose first frame is device frame
    // `blockStartFrame`. Past the clip's end it hands silence until the last frame has been heard,
    // then ends and raises its ended flag.
    // `busGain` scales it on top of its own volume (the mixer's music or effects volume).
    void Mix(float* out, int frames, int64_t blockStartFrame, float busGain = 1.0f);

    // What Mix does to the voice's place and state, without the samples: for an output that sends
    // them nowhere.
    void Skip(int frames, int64_t blockStartFrame);

    // True once per end of the clip.
    bool TakeEndedFlag();

private:
    bool HasHeardEnd() const;
    int64_t HeardOffsetFrames() const;  // handed minus latency, not below 0, in device frames

    AudioClipPtr clip_;
    const float* data_ = nullptr;  // clip_->samples.data(), read on the audio thread
    int64_t frameCount_ = 0;
    int clipChannels_ = 0;
    int clipRate_ = 0;

    int deviceRate_ = 48000;
    int deviceChannels_ = 2;
    int latencyFrames_ = 0;
    ChannelMap map_;

    State state_ = State::Idle;
    int64_t anchorFrame_ = 0;       // source frame
    int64_t handedFrames_ = 0;      // device frames handed since the anchor
    int64_t startDeviceFrame_ = 0;  // device frame the voice starts at (effect delay)
    float volume_ = 1.0f;
    bool endedFlag_ = false;
};

}  // namespace engine
