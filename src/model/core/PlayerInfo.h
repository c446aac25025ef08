#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/SongAchievement.h"

// The rank a total of stars reaches: 110 or more Legend, 70 Master, 40 Veteran, 10 Advance, else Noob.
PlayerRank GetRankByTotalStar(int32_t totalStar);

// The player's lasting standing: name, gold and one SongAchievement per catalogue song. Only the list
// of records is held; every value is read from the stored settings on each access, so every screen
// sees the same numbers. Owned by the game session, built once at start. Main thread only.
class PlayerInfo {
public:
    // One record per id, in the given (catalogue) order.
    explicit PlayerInfo(std::span<const int32_t> idSongs);

    std::string GetName() const;  // PLAYER_NAME, "NoName" when absent
    int32_t GetGold() const;      // PLAYER_GOLD, 0 when absent
    void SetGold(int32_t gold);   // stores and saves at once
    // Sums over every record; the points saturate at the int32 range instead of wrapping.
    int32_t GetTotalPoint() const;
    int32_t GetTotalStar() const;
    PlayerRank GetRank() const { return GetRankByTotalStar(GetTotalStar()); }

    const std::vector<SongAchievement>& GetSongAchievements() const { return songAchievements; }
    // The record of `idSong`, or nullptr.
    const SongAchievement* GetSongAchievement(int32_t idSong) const;
    // The record, or a new one for that id when the profile has none (not added to the profile; its
    // values come from the store all the same).
    SongAchievement GetSongAchievementOrNew(int32_t idSong) const;

    // Records a Normal-mode play. Raises, as they apply and in this order: UnlockNextSongEvent (a
    // first three-star result), UpdateSongStarEvent(stars gained), UpdateSongPointEvent and
    // UpdateSongAchievement(idSong, point, numStar) (a new best). Stars and best points never go
    // down. A song without a record changes nothing.
    void UpdateSongAchievement(int32_t idSong, int32_t point, int32_t numStar);

private:
    std::vector<SongAchievement> songAchievements;
};
