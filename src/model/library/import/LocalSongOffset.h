#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// An imported song's own audio offset: a nudge the player gives one song whose sound starts early or
// late in its file, added to the output's audio offset while that song plays. Kept under a key of its
// own, followed by the song's url, so the imported-song list keeps its stored form. Milliseconds,
// whole, clamped to ±timing_offsets::kLimitMs on read and write; a song never nudged reads 0.
namespace local_song_offset {

// The step of the entry's buttons.
inline constexpr int32_t kStepMs = 10;

std::string Key(std::string_view url);
int32_t GetMs(std::string_view url);
// Store (and save) the offset, clamped.
void SetMs(std::string_view url, int32_t ms);

}  // namespace local_song_offset
