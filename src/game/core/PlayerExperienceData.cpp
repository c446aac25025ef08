/*
 * Keeps the play history in memory over one stored JSON text. Lookups and recorded plays first go
 * through EnsureLoaded, free functions do the work on the list, and a play that changed it is
 * written back whole. PvP results take a separate path with no cache: they are parsed from the
 * store when needed, and the match-end event makes OnMatchEnd append to them.
 */
#include "core/PlayerExperienceData.h"

#include "core/GameEventManager.h"
#include "core/PvpResults.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::Log;
using engine::PlayerPrefs;

void PlayerExperienceData::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void PlayerExperienceData::Start() {
    EnsureLoaded();
    // Subscribed once for the whole run; never removed.
    if (!subscribed_)
        GameEventManager::MatchEndEvent.AddListener(this, &PlayerExperienceData::OnMatchEnd);
    subscribed_ = true;
}

void PlayerExperienceData::EnsureLoaded() {
    if (loaded_)
        return;
    // Set before the parse, so an unreadable text is reported once and not on each access.
    loaded_ = true;
    // With nothing stored, the default parses as an empty list, so a new player causes no error.
    const std::string text = PlayerPrefs::GetString(EXPERIENCE_DATA, "[]");
    std::string error;
    if (auto parsed = SongExperiencesFromJson(text, &error)) {
        songs = std::move(*parsed);
        // Written back with the next recorded play, not now: the stored text reads the same.
        if (KeepOneZeroComboPlayPerSong(songs))
            Log::Info("Play history: repeated plays of best combo 0 left out, " + std::to_string(songs.size()) +
                      " records kept");
    } else {
        // The text is quoted only in part: a damaged history can be long.
        constexpr std::size_t kQuoted = 200;
        // A text of 200 characters is quoted whole; one of 201 is cut to 200 and gets the dots.
        const std::string quoted = text.size() > kQuoted ? text.substr(0, kQuoted) + "..." : text;
        Log::Error("Cann't deserialize json " + quoted + " (" + error + ")");
        songs.clear();
    }
}

void PlayerExperienceData::Forget() {
    songs.clear();
    // Without this the next access would take the emptied list for the loaded one and never read
    // the store.
    loaded_ = false;
}

// Writes the list as it stands, so the history must be loaded first: an unloaded, empty list would
// replace the stored plays.
void PlayerExperienceData::Save() {
    PlayerPrefs::SetString(EXPERIENCE_DATA, SongExperiencesToJson(songs));
    PlayerPrefs::Save();
}

void PlayerExperienceData::AddOrReplaceSongExperience(int32_t idSong, SongLevel level, int32_t totalNode,
                                                      int32_t countMaxCombo, int32_t countMiss,
                                                      int32_t countPerfect, int32_t countGreat) {
    EnsureLoaded();
    // The leading :: picks the free function, which the method of the same name hides. Its answer
    // tells whether the list changed, and only then is the store written.
    if (::AddOrReplaceSongExperience(songs, {idSong, static_cast<int32_t>(level), totalNode, countMaxCombo,
                                             countMiss, countPerfect, countGreat, 0}))
        Save();
}

std::optional<SongExperienceData> PlayerExperienceData::GetHighestExperienceByID(int32_t id) {
    EnsureLoaded();
    return ::GetHighestExperienceByID(songs, id);
}

std::optional<SongExperienceData> PlayerExperienceData::GetAvegerExperienceMode(SongLevel level) {
    EnsureLoaded();
    return ::GetAvegerExperienceMode(songs, static_cast<int32_t>(level));
}

// The reference is to the live list, so a later recorded play or Forget changes what the caller
// sees.
const std::vector<SongExperienceData>& PlayerExperienceData::GetSongs() {
    EnsureLoaded();
    return songs;
}

std::vector<int32_t> PlayerExperienceData::GetResultsPVP() const {
    return pvp_results::Parse(PlayerPrefs::GetString(RESULT_PVP_DATA));
}

// With 1, 0, 1 held and a match lost, the list becomes 0, 1, 0.
void PlayerExperienceData::OnMatchEnd(bool isWin) {
    std::vector<int32_t> results = GetResultsPVP();
    pvp_results::Append(results, isWin);
    PlayerPrefs::SetString(RESULT_PVP_DATA, pvp_results::Format(results));
    PlayerPrefs::Save();
}
