#pragma once
#include <cstdint>
#include <functional>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer;
class AudioVoice;

// A long-lived player of one clip in a mixer (the song of a play, the home screen's music): play,
// pause, stop, volume and position. Main thread only. The position is the frame being heard: the
// source frames handed to the device minus the device's latency, so it stands still until the first
// frame has come out and follows the sound from then on.
//
// A source outlives nothing: if its mixer goes first, every call does nothing and reads as stopped.
class AudioSource {
public:
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Replaces the clip and stops. A missing clip empties the source; an unplayable one (no frames,
    // no channels, no rate) is refused with an error in the log and also empties it.
    void SetClip(AudioClipPtr clip);
    AudioClipPtr GetClip() const;

    // Starts from the current position; resumes when paused; after the clip's end starts again from
    // the beginning. Nothing happens without a clip or while playing.
    void Play();
    void Pause();
    void UnPause();
    // Stops and moves back to the beginning.
    void Stop();
    bool IsPlaying() const;  // true from Play until the clip's end has been heard
    bool IsPaused() const;

    void SetVolume(float volume);  // linear gain, clamped to [0, 1]
    float GetVolume() const;

    // The frame being heard, in the clip's own sample frames and in seconds. After the end has been
    // heard it reads the clip's length until the source is played, stopped or moved.
    int64_t GetPositionFrames() const;
    double GetPositionSeconds() const;
    // Moves playback (clamped to the clip); the position reads the new place at once.
    void SetPositionFrames(int64_t frame);
    void SetPositionSeconds(double seconds);

    int64_t GetLengthFrames() const;
    double GetLengthSeconds() const;

    // Called by the mixer's Update, on the main thread, once each time the clip has been heard to
    // its end. Not called for Stop.
    void SetOnEnded(std::function<void()> handler);

private:
    friend class AudioMixer;

    // Runs `action` on the voice under the mixer's lock; without a mixer a command does nothing and
    // a query returns `fallback`.
    template <typename Action>
    void Command(Action&& action);
    template <typename Result, typename Action>
    Result Query(Result fallback, Action&& action) const;

    AudioMixer* mixer_ = nullptr;
    AudioVoice* voice_ = nullptr;  // owned by the mixer
    uint64_t id_ = 0;
    std::function<void()> onEnded_;
};

}  // namespace engine
