// Feeds arbitrary text to the catalogue reader as if it were content/catalogue.json, each chart read
// as a short fixed text, then checks the rules and runs the song list's queries on what was read.
// Any crash or sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "library/catalogue/CatalogueLoader.h"
#include "library/catalogue/SongQueries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CatalogueLoadResult result =
        ParseCatalogue(text, [](const std::string& path, std::string& error) -> std::optional<std::string> {
            if (path.empty()) {
                error = "no chart";
                return std::nullopt;
            }
            return std::string("Song,label,100,120,120,300,");
        });
    if (!result.data)
        __builtin_trap();  // reading never fails as a whole
    const GameDataScriptable& catalogue = *result.data;
    (void)CheckCatalogue(catalogue);
    (void)SortListSong(catalogue.ListSong);
    for (const SongLevel level : {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::All,
                                  SongLevel::Legend})
        (void)GetSongsByMode(catalogue.ListSong, level);
    for (const SongItemInfo& song : catalogue.ListSong) {
        if (FindSongById(catalogue.ListSong, song.id) == nullptr)
            __builtin_trap();
        Song chart = song.songInfo;
        (void)chart.GetNodeCount();
    }
    return 0;
}
