#pragma once
#include <cstdint>

// The music and effects volumes of the settings panel: whole percents 0..100 in the stored settings
// (default 100), applied to the mixer as linear gains. A stored value out of range reads clamped.
namespace sound_volumes {

inline constexpr int32_t kDefaultPercent = 100;

int32_t GetMusicPercent();
int32_t GetEffectsPercent();
// Store (and save) the percent, clamped to 0..100, and apply it at once.
void SetMusicPercent(int32_t percent);
void SetEffectsPercent(int32_t percent);

// Applies the stored volumes to the mixer (at start-up).
void ApplyStored();

}  // namespace sound_volumes
