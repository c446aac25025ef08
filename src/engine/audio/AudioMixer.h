#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioSource;

// Mixes the game's audio sources (the song, music previews) and a fixed pool of one-shot effect
// voices into one device. Clips at another rate are resampled (linear interpolation) and their
// channels up- or down-mixed to the device's.
//
// Threading: Render is called by the device (its audio thread); everything else by the main thread.
// One mutex guards the voices. Render holds it for one buffer's mix and never allocates or frees;
// commands hold it for a few assignments and free replaced clips after letting it go. Ended
// notifications are delivered by Update on the main thread.
class AudioMixer final : public AudioRenderer {
public:
    // Effects beyond this many at once replace the one that started first.
    static constexpr int kMaxEffectVoices = 32;

    AudioMixer();
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // AudioRenderer. A format with a rate outside 8 kHz to 768 kHz or channels outside 1 to 8 is
    // refused with an error in the log.
    void Configure(const AudioFormat& format) override;
    void Render(float* out, int frames) override;
    // Moves every voice on as Render would, mixing nothing.
    void RenderUnheard(float* scratch, int frames) override;

    AudioFormat GetFormat() const;
    // Device frames rendered so far.
    int64_t GetRenderedFrames() const;

    // Plays `clip` once at `volume` (clamped to [0, 1]) starting `delaySeconds` after the next frame
    // the device pulls. Returns false (and logs) for a missing or unplayable clip.
    bool PlayEffect(AudioClipPtr clip, float volume = 1.0f, double delaySeconds = 0.0);
    // Silences every effect at once, including those still waiting for their delay.
    void StopAllEffects();
    // Effects playing or waiting for their delay.
    int GetPlayingEffectCount() const;

    // Gains over every source (the song, previews: music) and over every effect, clamped to [0, 1];
    // NaN is 0. They apply from the next buffer the device pulls.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float GetMusicVolume() const;
    float GetEffectsVolume() const;

    // Once per game frame on the main thread: calls the ended handlers of sources whose clip has
    // been heard to its end, and lets go of the clips of finished effects.
    void Update();

private:
    friend class AudioSource;

    struct SourceSlot {
        uint64_t id = 0;
        AudioSource* owner = nullptr;
        std::unique_ptr<AudioVoice> voice;
    };

    AudioVoice* AttachSource(AudioSource& owner, uint64_t& id);
    std::unique_ptr<AudioVoice> DetachSource(uint64_t id);

    mutable std::mutex mutex_;
    AudioFormat format_;
    int64_t renderedFrames_ = 0;
    std::array<AudioVoice, kMaxEffectVoices> effects_;
    std::vector<SourceSlot> sources_;
    uint64_t nextSourceId_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
