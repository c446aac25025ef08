#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "library/catalogue/SongItemInfo.h"

// The player's own records, kept on the device: the best points of every catalogue song played, best
// first, and their total (what the leaderboard is told).
namespace records {

struct Row {
    int32_t songId = 0;
    std::string title;  // as the song list shows it
    int32_t bestPoint = 0;
    int32_t stars = 0;
    std::string opponent;  // the opponent last met on this song, where the versus modes keep one
};

struct Table {
    std::vector<Row> rows;
    int64_t total = 0;
};

// Who the player last met on a song, for the versus modes to install; empty: none.
using OpponentLookup = std::function<std::string(int32_t songId)>;
void SetOpponentLookup(OpponentLookup lookup);

// The songs with a best score, highest first (ties by catalogue order), and the sum of all.
Table ReadTable(std::span<const SongItemInfo> songs);

}  // namespace records
