/*
 * Keeps one achievement record per song and reads the player's name and gold from PlayerPrefs on
 * each call. Totals are summed afresh from the records. A new result enters through
 * UpdateSongAchievement, which judges stars and points separately and announces gains on the event
 * hub.
 */
#include "core/PlayerInfo.h"

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <limits>

using engine::Log;
using engine::PlayerPrefs;

PlayerRank GetRankByTotalStar(int32_t totalStar) {
    // Highest threshold first, so the first hit is the best rank: 45 stars fail 110 and 70 but
    // pass 40, giving Veteran.
    for (PlayerRank rank : {PlayerRank::Legend, PlayerRank::Master, PlayerRank::Veteran, PlayerRank::Advance})
        if (totalStar >= static_cast<int32_t>(rank))
            return rank;
    return PlayerRank::Noob;
}

PlayerInfo::PlayerInfo(std::span<const int32_t> idSongs) {
    songAchievements.reserve(idSongs.size());
    for (int32_t id : idSongs) songAchievements.emplace_back(id);
}

std::string PlayerInfo::GetName() const {
    return PlayerPrefs::GetString(PrefsKey::PLAYER_NAME, "NoName");
}

int32_t PlayerInfo::GetGold() const {
    return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0);
}

void PlayerInfo::SetGold(int32_t gold) {
    PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, gold);
    PlayerPrefs::Save();
}

int32_t PlayerInfo::GetTotalPoint() const {
    int64_t total = 0;
    for (const SongAchievement& song : songAchievements) total += song.GetBestPoint();
    // Summed in 64 bits and then clamped, so two songs of 1,500,000,000 points give 2,147,483,647
    // instead of overflowing.
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t PlayerInfo::GetTotalStar() const {
    int32_t total = 0;
    for (const SongAchievement& song : songAchievements) total += song.GetNumStar();
    return total;
}

const SongAchievement* PlayerInfo::GetSongAchievement(int32_t idSong) const {
    for (const SongAchievement& song : songAchievements)
        if (song.GetId() == idSong)
            return &song;
    return nullptr;
}

// Returns a copy; a record made for an unknown id is not added to songAchievements.
SongAchievement PlayerInfo::GetSongAchievementOrNew(int32_t idSong) const {
    const SongAchievement* found = GetSongAchievement(idSong);
    return found ? *found : SongAchievement(idSong);
}

void PlayerInfo::UpdateSongAchievement(int32_t idSong, int32_t point, int32_t numStar) {
    const SongAchievement* song = GetSongAchievement(idSong);
    if (song == nullptr) {
        Log::Error("Cann't find achievement in My Achievement");
        return;
    }
    const int32_t oldStar = song->GetNumStar();
    // Unlocks only on crossing from at most 2 stars to 3 or more: going from 2 to 3 raises this
    // event, then a star gain of 1, while repeating 3 raises neither.
    if (numStar >= 3 && oldStar <= 2) {
        Log::Info("UnlockNextSongEvent Invoke");
        GameEventManager::UnlockNextSongEvent.Invoke();
    }
    if (oldStar < numStar) {
        song->SetNumStar(numStar);
        GameEventManager::UpdateSongStarEvent.Invoke(numStar - oldStar);
    }
    // Stars are settled by now, so a play with more stars but an equal or lower score keeps them
    // and stops here.
    if (song->GetBestPoint() >= point) {
        Log::Info("Not Best Point");
        return;
    }
    song->SetBestPoint(point);
    GameEventManager::UpdateSongPointEvent.Invoke();
    Log::Info("New Best Point");
    GameEventManager::UpdateSongAchievement.Invoke(idSong, point, numStar);
}
