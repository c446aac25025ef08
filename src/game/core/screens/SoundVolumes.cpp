/*
 * Reads and writes the two volume settings and passes them to the audio mixer. Reads and writes go
 * through the same clamp, and the setters store first, then derive the gain from what was stored,
 * so the mixer follows the saved setting.
 */
#include "core/screens/SoundVolumes.h"

#include "core/PrefsKey.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <string_view>

namespace sound_volumes {

namespace {

int32_t Clamp(int32_t percent) {
    return std::clamp<int32_t>(percent, 0, 100);
}

// A key that was never stored reads as the default percent.
int32_t Read(std::string_view key) {
    return Clamp(engine::PlayerPrefs::GetInt(key, kDefaultPercent));
}

void Write(std::string_view key, int32_t percent) {
    engine::PlayerPrefs::SetInt(key, Clamp(percent));
    engine::PlayerPrefs::Save();
}

// Maps 0..100 to 0.0..1.0, so 75 gives 0.75. Callers pass clamped percents.
float Gain(int32_t percent) {
    return static_cast<float>(percent) / 100.0f;
}

}  // namespace

int32_t GetMusicPercent() {
    return Read(StoredKey::MUSIC_VOLUME);
}

int32_t GetEffectsPercent() {
    return Read(StoredKey::EFFECTS_VOLUME);
}

void SetMusicPercent(int32_t percent) {
    Write(StoredKey::MUSIC_VOLUME, percent);
    engine::Audio::GetMixer().SetMusicVolume(Gain(GetMusicPercent()));
}

void SetEffectsPercent(int32_t percent) {
    Write(StoredKey::EFFECTS_VOLUME, percent);
    engine::Audio::GetMixer().SetEffectsVolume(Gain(GetEffectsPercent()));
}

void ApplyStored() {
    engine::Audio::GetMixer().SetMusicVolume(Gain(GetMusicPercent()));
    engine::Audio::GetMixer().SetEffectsVolume(Gain(GetEffectsPercent()));
}

}  // namespace sound_volumes
