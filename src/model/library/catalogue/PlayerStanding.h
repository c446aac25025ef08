#pragma once
#include <cstdint>
#include <span>

#include "core/GameTypes.h"
#include "library/catalogue/SongItemInfo.h"

// The stars the player has won on the catalogue's songs, as the battle-song choice needs them; the
// rank they reach is GetRankByTotalStar (core/PlayerInfo.h).

// Sum of the stored stars ("SongAchievementStar2" + id) over `songs`.
int32_t GetStoredTotalStar(std::span<const SongItemInfo> songs);
