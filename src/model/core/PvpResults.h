#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The last PvP match results as they are stored: oldest first, 1 (won) or 0 (lost), joined by "-"
// ("1-0-1"); the empty string means none. At most kKept are stored.
namespace pvp_results {

inline constexpr std::size_t kKept = 3;

// Each entry is read as a decimal integer. An entry that is not one is skipped, and a warning is
// logged (`text` is the stored form, which only the game writes).
std::vector<int32_t> Parse(std::string_view text);
std::string Format(const std::vector<int32_t>& results);
// Drops the oldest results so that, with the new one appended, at most kKept remain.
void Append(std::vector<int32_t>& results, bool isWin);

}  // namespace pvp_results
