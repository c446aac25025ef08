/*
 * Stores one timing offset per song in the player settings, under a key made of the
 * LOCAL_SONG_OFFSET_MS prefix and the song's url.
 */
#include "library/import/LocalSongOffset.h"

#include "core/PrefsKey.h"
#include "core/TimingOffsets.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace local_song_offset {
namespace {

int32_t Clamp(int32_t ms) {
    return std::clamp(ms, -timing_offsets::kLimitMs, timing_offsets::kLimitMs);
}

}  // namespace

std::string Key(std::string_view url) {
    return std::string(StoredKey::LOCAL_SONG_OFFSET_MS) + std::string(url);
}

int32_t GetMs(std::string_view url) {
    // Clamping on read as well keeps a value stored by other means within the limits.
    return Clamp(engine::PlayerPrefs::GetInt(Key(url), 0));
}

void SetMs(std::string_view url, int32_t ms) {
    engine::PlayerPrefs::SetInt(Key(url), Clamp(ms));
    engine::PlayerPrefs::Save();
}

}  // namespace local_song_offset
