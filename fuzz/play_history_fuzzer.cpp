// Feeds arbitrary text to the play history's reader as if it were the stored history, then records
// a play into what was read and asks it what the opponent asks. Any crash or sanitizer report is a
// finding, and so is a history that does not read back as it was written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SongExperienceData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<std::vector<SongExperienceData>> songs = SongExperiencesFromJson(text, &error);
    if (!songs) {
        if (error.empty())
            __builtin_trap();  // a refusal must say why
        return 0;
    }
    const std::string stored = SongExperiencesToJson(*songs);
    if (SongExperiencesFromJson(stored, nullptr) != songs)
        __builtin_trap();  // what is written reads back the same
    const int32_t id = songs->empty() ? 1 : songs->front().idSong;
    for (int32_t level = 0; level <= 6; ++level) (void)GetAvegerExperienceMode(*songs, level);
    (void)GetHighestExperienceByID(*songs, id);
    (void)KeepOneZeroComboPlayPerSong(*songs);
    const SongExperienceData play{id, 2, 300, static_cast<int32_t>(size % 3), 4, 200, 96, 0};
    (void)AddOrReplaceSongExperience(*songs, play);
    if (songs->empty() || songs->back() != play)
        __builtin_trap();  // the play is the last record
    return 0;
}
