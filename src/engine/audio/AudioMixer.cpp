/*
 * Sums the voices of attached sources and a fixed pool of effect voices into the device's buffer.
 * The device's thread enters through Render or RenderUnheard, while the game's calls change voices
 * and volumes; one mutex guards the state they share. renderedFrames_ is the common clock: it
 * moves on after each block, and effect start times are set against it. Work that could be slow or
 * call back into the mixer, such as dropping clips and running end handlers, is arranged to happen
 * after the mutex is released. Update has to be called regularly for ended effects to give up
 * their clips and for end handlers to run.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

constexpr int kMinDeviceRate = 8000;
constexpr int kMaxDeviceRate = 768000;
constexpr double kMaxEffectDelaySeconds = 3600.0;

// Turns a delay into device frames: 0.25 s at 48000 Hz gives 12000. A delay of zero or less starts
// at once, and the cap keeps an infinite or huge delay within what llround can return.
int64_t DelayToFrames(double delaySeconds, int sampleRate) {
    if (!(delaySeconds > 0.0)) {  // also NaN
        return 0;
    }
    return std::llround(std::min(delaySeconds, kMaxEffectDelaySeconds) * sampleRate);
}

}  // namespace

AudioMixer::AudioMixer() {
    // Lets the first eight sources attach without the vector reallocating while Render waits for
    // the mutex.
    sources_.reserve(8);
    for (AudioVoice& voice : effects_) {
        voice.SetFormat(format_);
    }
}

AudioMixer::~AudioMixer() {
    std::lock_guard lock(mutex_);
    // Owners may outlive the mixer, so their pointers to it and to the voices freed with it are
    // cleared.
    for (SourceSlot& slot : sources_) {
        slot.owner->mixer_ = nullptr;
        slot.owner->voice_ = nullptr;
    }
}

void AudioMixer::Configure(const AudioFormat& format) {
    // A refused format leaves the mixer and its voices on the one they had.
    if (format.sampleRate < kMinDeviceRate || format.sampleRate > kMaxDeviceRate || format.channels < 1 ||
        format.channels > kMaxMixChannels) {
        Log::Error("Audio mixer: unsupported device format (" + std::to_string(format.sampleRate) + " Hz, " +
                   std::to_string(format.channels) + " channels)");
        return;
    }
    std::lock_guard lock(mutex_);
    format_ = format;
    format_.latencyFrames = std::max(0, format.latencyFrames);
    for (AudioVoice& voice : effects_) {
        voice.SetFormat(format_);
    }
    for (SourceSlot& slot : sources_) {
        slot.voice->SetFormat(format_);
    }
}

void AudioMixer::Render(float* out, int frames) {
    if (out == nullptr || frames <= 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(format_.channels);
    std::fill(out, out + count, 0.0f);
    // Every voice gets the same first frame for the block, so renderedFrames_ must not move until
    // all have mixed.
    for (SourceSlot& slot : sources_) {
        slot.voice->Mix(out, frames, renderedFrames_, musicVolume_);
    }
    for (AudioVoice& voice : effects_) {
        voice.Mix(out, frames, renderedFrames_, effectsVolume_);
    }
    // Clamped only after summing, since voices add up: two samples of 0.75 make 1.5, which goes
    // out as 1.0.
    for (size_t i = 0; i < count; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
    renderedFrames_ += frames;
}

void AudioMixer::RenderUnheard(float* /*scratch*/, int frames) {
    if (frames <= 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    for (SourceSlot& slot : sources_) {
        slot.voice->Skip(frames, renderedFrames_);
    }
    for (AudioVoice& voice : effects_) {
        voice.Skip(frames, renderedFrames_);
    }
    // Advances exactly as Render does, so delayed effects fall due at the same frame whether or
    // not the sound is heard.
    renderedFrames_ += frames;
}

namespace {
float ClampVolume(float volume) {
    // std::clamp would pass NaN through, and it would then spoil every sample it scales.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

void AudioMixer::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    musicVolume_ = ClampVolume(volume);
}

void AudioMixer::SetEffectsVolume(float volume) {
    std::lock_guard lock(mutex_);
    effectsVolume_ = ClampVolume(volume);
}

float AudioMixer::GetMusicVolume() const {
    std::lock_guard lock(mutex_);
    return musicVolume_;
}

float AudioMixer::GetEffectsVolume() const {
    std::lock_guard lock(mutex_);
    return effectsVolume_;
}

AudioFormat AudioMixer::GetFormat() const {
    std::lock_guard lock(mutex_);
    return format_;
}

int64_t AudioMixer::GetRenderedFrames() const {
    std::lock_guard lock(mutex_);
    return renderedFrames_;
}

bool AudioMixer::PlayEffect(AudioClipPtr clip, float volume, double delaySeconds) {
    if (!AudioVoice::IsPlayable(clip.get())) {
        Log::Error(clip ? "Audio mixer: effect clip '" + clip->name + "' has no playable audio"
                        : std::string("Audio mixer: no effect clip to play"));
        return false;
    }
    // Declared outside the locked block so that the clip SetClip hands back is let go after the
    // mutex is released; freeing a large clip must not hold up Render.
    AudioClipPtr released;
    {
        std::lock_guard lock(mutex_);
        // A free voice, else the one that started first.
        AudioVoice* chosen = nullptr;
        for (AudioVoice& voice : effects_) {
            if (!voice.IsPlaying()) {
                chosen = &voice;
                break;
            }
            // With all voices busy and starts at frames 300, 100 and 200, the second is taken over
            // and its sound cut off. On a tie the lower slot is chosen.
            if (chosen == nullptr || voice.GetStartDeviceFrame() < chosen->GetStartDeviceFrame()) {
                chosen = &voice;
            }
        }
        released = chosen->SetClip(std::move(clip), format_);
        chosen->SetVolume(volume);
        // The lock is still held, so no block can be rendered between reading the clock and
        // scheduling the start; without a delay the effect begins with the next block.
        chosen->Play(renderedFrames_ + DelayToFrames(delaySeconds, format_.sampleRate));
    }
    return true;
}

void AudioMixer::StopAllEffects() {
    std::array<AudioClipPtr, kMaxEffectVoices> released;
    {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < effects_.size(); ++i) {
            released[i] = effects_[i].SetClip(nullptr, format_);
        }
    }
}

int AudioMixer::GetPlayingEffectCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(effects_.begin(), effects_.end(), [](const AudioVoice& v) { return v.IsPlaying(); }));
}

void AudioMixer::Update() {
    std::array<AudioClipPtr, kMaxEffectVoices> released;
    // Ids rather than slot pointers, because handlers run unlocked and may change sources_.
    std::vector<uint64_t> ended;
    {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < effects_.size(); ++i) {
            if (effects_[i].GetState() == AudioVoice::State::Ended) {
                released[i] = effects_[i].SetClip(nullptr, format_);
            }
        }
        for (SourceSlot& slot : sources_) {
            if (slot.voice->TakeEndedFlag()) {
                ended.push_back(slot.id);
            }
        }
    }
    // A handler may create or destroy sources, so each is looked up again by id before its call.
    for (const uint64_t id : ended) {
        std::function<void()> handler;
        {
            std::lock_guard lock(mutex_);
            const auto it = std::find_if(sources_.begin(), sources_.end(),
                                         [id](const SourceSlot& slot) { return slot.id == id; });
            if (it != sources_.end()) {
                // Copied so the call needs neither the lock nor the source: a handler may call
                // PlayEffect, which locks the mutex again, or destroy its own source.
                handler = it->owner->onEnded_;
            }
        }
        if (handler) {
            handler();
        }
    }
}

AudioVoice* AudioMixer::AttachSource(AudioSource& owner, uint64_t& id) {
    auto voice = std::make_unique<AudioVoice>();
    AudioVoice* raw = voice.get();
    std::lock_guard lock(mutex_);
    voice->SetFormat(format_);
    // Ids count up and are not reused, so a stale id held by Update cannot match a newer source.
    id = nextSourceId_++;
    sources_.push_back({id, &owner, std::move(voice)});
    // Stays valid when sources_ grows or shifts, as the slot holds the voice by pointer.
    return raw;
}

std::unique_ptr<AudioVoice> AudioMixer::DetachSource(uint64_t id) {
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(sources_.begin(), sources_.end(),
                                 [id](const SourceSlot& slot) { return slot.id == id; });
    if (it == sources_.end()) {
        return nullptr;
    }
    std::unique_ptr<AudioVoice> voice = std::move(it->voice);
    sources_.erase(it);
    // Ownership goes to the caller, so the voice is destroyed outside the lock; an unknown id
    // gives null.
    return voice;
}

}  // namespace engine
