/*
 * Turns playback calls into actions on a voice that the mixer owns, run under the mixer's mutex so
 * they cannot overlap a Render. The constructor attaches the voice and the destructor detaches it.
 * If the mixer is destroyed first it clears mixer_, after which Command skips its action and Query
 * returns the fallback.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

// The mutex is not recursive, so an action must work on the voice directly; calling another method
// of a source on this mixer from inside it would deadlock.
template <typename Action>
void AudioSource::Command(Action&& action) {
    if (mixer_ != nullptr) {
        std::lock_guard lock(mixer_->mutex_);
        action(*voice_);
    }
}

// The result type comes from the fallback, which is why the frame queries pass int64_t{0} rather
// than a plain 0.
template <typename Result, typename Action>
Result AudioSource::Query(Result fallback, Action&& action) const {
    if (mixer_ == nullptr) {
        return fallback;
    }
    std::lock_guard lock(mixer_->mutex_);
    return action(*voice_);
}

AudioSource::AudioSource(AudioMixer& mixer) : mixer_(&mixer) {
    voice_ = mixer.AttachSource(*this, id_);
}

AudioSource::~AudioSource() {
    if (mixer_ != nullptr) {
        // The voice and its clip are freed here, after the mixer's lock is let go.
        std::unique_ptr<AudioVoice> voice = mixer_->DetachSource(id_);
    }
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // An unplayable clip is only logged here and still passed on: the voice's SetClip turns it
    // into no clip. A null clip is a normal way to empty the source and logs nothing.
    if (clip && !AudioVoice::IsPlayable(clip.get())) {
        Log::Error("Audio source: clip '" + clip->name + "' has no playable audio");
    }
    AudioClipPtr previous;  // freed after the lock is let go
    Command([&](AudioVoice& voice) { previous = voice.SetClip(std::move(clip), mixer_->format_); });
}

AudioClipPtr AudioSource::GetClip() const {
    return Query(AudioClipPtr(), [](const AudioVoice& voice) { return voice.GetClip(); });
}

void AudioSource::Play() {
    // The mixer's frame counter is the first frame of the next buffer, so the voice starts there
    // without waiting. A paused voice resumes and ignores this value.
    Command([this](AudioVoice& voice) { voice.Play(mixer_->renderedFrames_); });
}

void AudioSource::Pause() {
    Command([](AudioVoice& voice) { voice.Pause(); });
}

void AudioSource::UnPause() {
    Command([](AudioVoice& voice) { voice.Resume(); });
}

void AudioSource::Stop() {
    Command([](AudioVoice& voice) { voice.Stop(); });
}

bool AudioSource::IsPlaying() const {
    return Query(false, [](const AudioVoice& voice) { return voice.IsPlaying(); });
}

bool AudioSource::IsPaused() const {
    return Query(false,
                 [](const AudioVoice& voice) { return voice.GetState() == AudioVoice::State::Paused; });
}

void AudioSource::SetVolume(float volume) {
    Command([volume](AudioVoice& voice) { voice.SetVolume(volume); });
}

float AudioSource::GetVolume() const {
    return Query(0.0f, [](const AudioVoice& voice) { return voice.GetVolume(); });
}

int64_t AudioSource::GetPositionFrames() const {
    return Query(int64_t{0}, [](const AudioVoice& voice) { return voice.GetHeardFrame(); });
}

double AudioSource::GetPositionSeconds() const {
    return Query(0.0, [](const AudioVoice& voice) {
        // The clip rate is 0 without a clip, so the test avoids dividing by zero.
        return voice.GetClipRate() > 0 ? voice.GetHeardFrameExact() / voice.GetClipRate() : 0.0;
    });
}

void AudioSource::SetPositionFrames(int64_t frame) {
    Command([frame](AudioVoice& voice) { voice.SeekFrame(frame); });
}

void AudioSource::SetPositionSeconds(double seconds) {
    // NaN would pass through the clamp below and has no meaningful rounding, so the position is
    // left alone.
    if (std::isnan(seconds)) {
        return;
    }
    Command([seconds](AudioVoice& voice) {
        const double length = static_cast<double>(voice.GetLengthFrames());
        // Clamping comes before rounding so that a huge time cannot overflow the integer. In a
        // 441000-frame clip at 44100 Hz, 2.5 s gives frame 110250 and 60 s gives 441000, the end.
        voice.SeekFrame(std::llround(std::clamp(seconds * voice.GetClipRate(), 0.0, length)));
    });
}

int64_t AudioSource::GetLengthFrames() const {
    return Query(int64_t{0}, [](const AudioVoice& voice) { return voice.GetLengthFrames(); });
}

double AudioSource::GetLengthSeconds() const {
    return Query(0.0, [](const AudioVoice& voice) {
        return voice.GetClipRate() > 0 ? static_cast<double>(voice.GetLengthFrames()) / voice.GetClipRate()
                                       : 0.0;
    });
}

void AudioSource::SetOnEnded(std::function<void()> handler) {
    // Needs no lock: Update reads the handler on this same main thread, and Render does not touch
    // it. An empty handler turns the notification off.
    onEnded_ = std::move(handler);
}

}  // namespace engine
