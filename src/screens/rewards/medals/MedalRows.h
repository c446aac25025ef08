#pragma once
#include <span>
#include <string>

#include "core/GameTypes.h"
#include "engine/math/Color.h"

// The rows of the medal panel, apart from the panel: which ranks are listed, what each row says and
// how it is marked.

// Every rank in ascending order of stars, Legend included, one row each.
std::span<const PlayerRank> GetMedalRanks();

// The rank's name, a space and the stars from which it holds: "Advance 10".
std::string GetMedalRowText(PlayerRank rank);

// The row of `rank` carries the current-rank arrow.
inline bool IsCurrentRank(PlayerRank rank, PlayerRank currRank) {
    return rank == currRank;
}

// The player has reached `rank`: it is the current rank or one below it.
inline bool IsRankReached(PlayerRank rank, PlayerRank currRank) {
    return static_cast<int32_t>(rank) <= static_cast<int32_t>(currRank);
}

// The medal colour of a rank, from the jade of the first to the hot pink of Legend.
engine::Color GetMedalColor(PlayerRank rank);
