#pragma once
#include <cstdint>
#include <span>

#include "core/GameTypes.h"
#include "library/catalogue/SongItemInfo.h"

// The player's rank as the catalogue needs it for battle songs: the stars won on every catalogue
// song, read from the stored settings, and the rank those stars reach.

// Sum of the stored stars ("SongAchievementStar2" + id) over `songs`.
int32_t GetStoredTotalStar(std::span<const SongItemInfo> songs);

// 110 stars or more Legend, 70 Master, 40 Veteran, 10 Advance, below 10 Noob.
PlayerRank GetRankForStars(int32_t totalStar);
