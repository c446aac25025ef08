#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One recorded play: the counts of the latest play of a song, which shape the simulated opponent.
// Stored as one JSON object with these eight members, in this order, all integers.
struct SongExperienceData {
    static constexpr int32_t kAverageId = 99999;  // idSong of a computed average, never stored

    int32_t idSong = 0;
    int32_t level = 0;  // SongLevel value of the chart
    int32_t totalNode = 0;
    int32_t countMaxCombo = 0;
    int32_t countMiss = 0;
    int32_t countPerfect = 0;
    int32_t countGreat = 0;
    int32_t timeLine = 0;  // kept in the stored form; no recorded play numbers it

    bool operator==(const SongExperienceData&) const = default;
};

// The play history as it is stored: a JSON array of records, no spaces ("[]" when empty).
std::string SongExperiencesToJson(std::span<const SongExperienceData> songs);
// The history from its stored text; nullopt, with the reason in `error`, for text that is not an
// array of objects each having the eight members as integers within the int32 range. Other members
// are ignored.
std::optional<std::vector<SongExperienceData>> SongExperiencesFromJson(std::string_view text,
                                                                       std::string* error);

// Records a play: the song's record with the greatest countMaxCombo above 0 (the first of equals) is
// removed, and so is its record of best combo 0 when `record` has best combo 0 as well; then `record`
// is appended. So each song keeps its latest play, and at most one play of best combo 0 besides it.
// Returns false when the list is as it was (the record replaced an equal record at the end).
bool AddOrReplaceSongExperience(std::vector<SongExperienceData>& songs, const SongExperienceData& record);
// Histories of earlier versions kept every play of best combo 0: of those, each song keeps its last.
// Returns whether any record was removed.
bool KeepOneZeroComboPlayPerSong(std::vector<SongExperienceData>& songs);

// Among the records of song `id`, the one with the greatest countMaxCombo (the first of equals);
// nullopt when the song has none.
std::optional<SongExperienceData> GetHighestExperienceByID(std::span<const SongExperienceData> songs,
                                                           int32_t id);

// The average of `songs`: each count summed, divided as a float and rounded to the nearest integer,
// halves to the even neighbour; the level of the first record; idSong kAverageId. nullopt when empty.
std::optional<SongExperienceData> GetAvegerInList(std::span<const SongExperienceData> songs);
// The average of the records of difficulty `level`; nullopt when there is none.
std::optional<SongExperienceData> GetAvegerExperienceMode(std::span<const SongExperienceData> songs,
                                                          int32_t level);
