#pragma once
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/GameTypes.h"
#include "library/catalogue/SongItemInfo.h"

// The song questions DataManager answers, as plain functions over a song list. Results that are
// lists are new lists of pointers into `songs`, which must outlive them.

using SongList = std::vector<const SongItemInfo*>;
using SongFilter = std::function<bool(const SongItemInfo&)>;

// Display order: ascending difficulty (Easy 1 … Legend 5), then ascending id; stable.
SongList SortListSong(std::span<const SongItemInfo> songs);
SongList SortListSong(SongList songs);

// The first song with `id`; else the first song; nullptr only when `songs` is empty.
const SongItemInfo* FindSongById(std::span<const SongItemInfo> songs, int32_t id);

// The difficulty of battle songs at `rank`: Noob (and any unlisted value) Easy, Advance and Veteran
// Normal, Master and Legend Hard.
SongLevel GetPvpLevel(PlayerRank rank);

// Songs of `songs` (authored order) at the rank's battle difficulty that `isDownloaded`; when there is
// none, the downloaded Normal songs.
SongList GetListSongPvp(std::span<const SongItemInfo> songs, PlayerRank rank, const SongFilter& isDownloaded);

// What the batch download fetches for the player's rank: the songs at the rank's battle difficulty
// (authored order) whose audio is neither downloaded nor installed, so that battles at that rank
// find their songs on the device.
SongList GetListDownloadByRank(std::span<const SongItemInfo> songs, PlayerRank rank,
                               const SongFilter& isDownloaded);

// Songs of difficulty `mode` not marked isRemoveSong, in authored order.
SongList GetSongsByMode(std::span<const SongItemInfo> songs, SongLevel mode);

// Whether a chart of `level` suits `rank`: Noob needs Easy, Advance Normal, Veteran Hard, Master
// Legend; any other rank takes any difficulty up to Legend.
bool CheckValidSong(SongLevel level, PlayerRank rank);

// In display order, the first locked song whose unlock type is Video; nullptr when none.
const SongItemInfo* CheckSongNextUnlock(std::span<const SongItemInfo> songs);
