#pragma once
#include "versus/ChampionLeague.h"

#include <optional>
#include <string>
#include <string_view>

// The stored form of a league in progress: one JSON object with the counters and the entrants in
// slot order, written at every change so that a restart or a crash resumes the same bracket.
namespace versus {

std::string LeagueToJson(const ChampionLeague& league);
// The league from its stored text; nullopt, with the reason in `error`, for text that is not a
// whole bracket of eight (slots in order, the player in their slot and nowhere else, counts in range).
std::optional<ChampionLeague> LeagueFromJson(std::string_view text, std::string& error);

}  // namespace versus
