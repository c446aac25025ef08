/*
 * Adds up the stars stored for a list of songs; an empty list gives 0.
 */
#include "library/catalogue/PlayerStanding.h"

#include <algorithm>
#include <cstdint>

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

int32_t GetStoredTotalStar(std::span<const SongItemInfo> songs) {
    int64_t total = 0;  // wide: stored values are outside input
    for (const SongItemInfo& song : songs)
        total += engine::PlayerPrefs::GetInt(SongAchievementStarKey(song.id), 0);
    // Two songs stored at 2,000,000,000 each add up to 4,000,000,000 and come back as
    // 2,147,483,647 instead of wrapping negative.
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
