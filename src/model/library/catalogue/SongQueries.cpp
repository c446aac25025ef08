/*
 * Sorts, looks up and filters catalogue songs for display, battles, downloads and unlocking. The
 * list queries share one helper that keeps the order of its input and returns pointers into it, so
 * no song is copied. The battle list and the batch download both take their difficulty from
 * GetPvpLevel, which keeps what is fetched in step with what is played.
 */
#include "library/catalogue/SongQueries.h"

#include <algorithm>

SongList SortListSong(SongList songs) {
    // Ids break ties in difficulty: a level 2 song with id 1 comes after a level 1 song with id 9.
    std::stable_sort(songs.begin(), songs.end(), [](const SongItemInfo* a, const SongItemInfo* b) {
        const int32_t levelA = ToInt(a->songInfo.ModeDifficult);
        const int32_t levelB = ToInt(b->songInfo.ModeDifficult);
        if (levelA != levelB)
            return levelA < levelB;
        return a->id < b->id;
    });
    return songs;
}

SongList SortListSong(std::span<const SongItemInfo> songs) {
    SongList list;
    list.reserve(songs.size());
    for (const SongItemInfo& song : songs) list.push_back(&song);
    return SortListSong(std::move(list));
}

const SongItemInfo* FindSongById(std::span<const SongItemInfo> songs, int32_t id) {
    for (const SongItemInfo& song : songs) {
        if (song.id == id)
            return &song;
    }
    // An unknown id yields the first song, so callers that must tell a miss from a hit compare the
    // id of the result.
    return songs.empty() ? nullptr : &songs.front();
}

SongLevel GetPvpLevel(PlayerRank rank) {
    switch (rank) {
        case PlayerRank::Advance:
        case PlayerRank::Veteran:
            return SongLevel::Normal;
        case PlayerRank::Master:
        case PlayerRank::Legend:
            return SongLevel::Hard;
        default:
            return SongLevel::Easy;
    }
}

namespace {

SongList Filter(std::span<const SongItemInfo> songs, const SongFilter& keep) {
    SongList list;
    for (const SongItemInfo& song : songs) {
        if (keep(song))
            list.push_back(&song);
    }
    return list;
}

// An empty filter counts as "not downloaded" rather than throwing. The battle list is then empty,
// and the download list holds each song of the wanted level without an audioClip.
bool Has(const SongFilter& filter, const SongItemInfo& song) {
    return filter && filter(song);
}

}  // namespace

SongList GetListSongPvp(std::span<const SongItemInfo> songs, PlayerRank rank,
                        const SongFilter& isDownloaded) {
    const SongLevel wanted = GetPvpLevel(rank);
    SongList list = Filter(songs, [&](const SongItemInfo& song) {
        return song.songInfo.ModeDifficult == wanted && Has(isDownloaded, song);
    });
    if (!list.empty())
        return list;
    // The fallback can be empty as well, when no Normal song is downloaded.
    return Filter(songs, [&](const SongItemInfo& song) {
        return song.songInfo.ModeDifficult == SongLevel::Normal && Has(isDownloaded, song);
    });
}

SongList GetListDownloadByRank(std::span<const SongItemInfo> songs, PlayerRank rank,
                               const SongFilter& isDownloaded) {
    const SongLevel wanted = GetPvpLevel(rank);
    return Filter(songs, [&](const SongItemInfo& song) {
        // A song that carries an audioClip has its audio at hand and needs no download.
        return song.songInfo.ModeDifficult == wanted && !song.songInfo.audioClip && !Has(isDownloaded, song);
    });
}

SongList GetSongsByMode(std::span<const SongItemInfo> songs, SongLevel mode) {
    return Filter(songs, [&](const SongItemInfo& song) {
        return song.songInfo.ModeDifficult == mode && !song.isRemoveSong;
    });
}

// Not the same mapping as GetPvpLevel: a Veteran needs Hard here but battles on Normal, so the two
// cannot be merged.
bool CheckValidSong(SongLevel level, PlayerRank rank) {
    switch (rank) {
        case PlayerRank::Noob:
            return level == SongLevel::Easy;
        case PlayerRank::Advance:
            return level == SongLevel::Normal;
        case PlayerRank::Veteran:
            return level == SongLevel::Hard;
        case PlayerRank::Master:
            return level == SongLevel::Legend;
        default:
            return ToInt(level) <= ToInt(SongLevel::Legend);
    }
}

const SongItemInfo* CheckSongNextUnlock(std::span<const SongItemInfo> songs) {
    // The sorted list is a temporary that ends with the loop, but the pointer returned leads into
    // `songs` and stays valid. A Video song priced 0 reads as unlocked and is passed over.
    for (const SongItemInfo* song : SortListSong(songs)) {
        if (song->GetTypeUnlock() == UnlockType::Video && !song->GetUnlock())
            return song;
    }
    return nullptr;
}
