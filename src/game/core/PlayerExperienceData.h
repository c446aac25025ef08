#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/PrefsKey.h"
#include "core/SongExperienceData.h"
#include "engine/scene/Singleton.h"

// The play history: how the player actually plays each song, and the last PvP results, from which
// the simulated opponent is shaped. A persistent singleton. The history is held in memory, loaded
// from the stored settings once, when the component starts, and written whole after a recorded play
// that changed it; the PvP results are read from the store afresh. The list logic is in
// SongExperienceData.h.
//
// A stored history that cannot be read is logged and taken as empty; the unreadable text stays in
// the store until the next recorded play writes a valid history over it. Main thread only.
class PlayerExperienceData : public engine::Singleton<PlayerExperienceData> {
public:
    static constexpr std::string_view EXPERIENCE_DATA = StoredKey::PLAYER_EXPERIENCE_DATA;
    static constexpr std::string_view RESULT_PVP_DATA = StoredKey::RESULT_PVP_DATA;
    static constexpr std::string_view COUNT_TIME_LINE = StoredKey::SONG_EXPERIENCE_TIMELINE;

    static PlayerExperienceData* GetInstance() { return instance; }

    // Records a play (the song's previous record is replaced, see AddOrReplaceSongExperience) and
    // saves the whole history unless the play left it as it was.
    void AddOrReplaceSongExperience(int32_t idSong, SongLevel level, int32_t totalNode, int32_t countMaxCombo,
                                    int32_t countMiss, int32_t countPerfect, int32_t countGreat);
    std::optional<SongExperienceData> GetHighestExperienceByID(int32_t id);
    std::optional<SongExperienceData> GetAvegerExperienceMode(SongLevel level);
    const std::vector<SongExperienceData>& GetSongs();

    // The stored PvP results, oldest first: 1 won, 0 lost.
    std::vector<int32_t> GetResultsPVP() const;
    // Handler of MatchEndEvent: appends the result, keeping the last three, and saves.
    void OnMatchEnd(bool isWin);
    // Drops the history kept in memory; the next use reads the stored one (after a reset: none).
    void Forget();

protected:
    void Awake() override;
    void Start() override;

private:
    // Loads the stored history the first time the history is needed, so a play recorded before the
    // component started cannot overwrite the stored history with an empty one.
    void EnsureLoaded();
    void Save();

    std::vector<SongExperienceData> songs;
    bool loaded_ = false;
    bool subscribed_ = false;
};
