/*
 * Turns a JSON song list into download items, one for each entry of its "songs" array and in the
 * same order. Loading is all or nothing: the first unusable entry ends it with a reason, and the
 * items gathered so far are dropped.
 */
#include "app/download/ContentSongs.h"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

namespace app {

std::optional<std::vector<DownloadListItem>> LoadContentSongs(const std::filesystem::path& songsFile,
                                                              std::string& error) {
    std::ifstream in(songsFile);
    if (!in) {
        error = "cannot read the song list '" + songsFile.string() + "'";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("songs") || !root["songs"].is_array()) {
        error = "the song list '" + songsFile.string() + "' is not JSON with a \"songs\" array";
        return std::nullopt;
    }
    std::vector<DownloadListItem> songs;
    for (const nlohmann::json& song : root["songs"]) {
        // A missing or non-string field reads as "". Folder and title may therefore be absent, but
        // an empty fileName is refused below.
        const auto text = [&](const char* key) {
            return song.is_object() && song.contains(key) && song[key].is_string()
                       ? song[key].get<std::string>()
                       : std::string();
        };
        // The range is tested at 64 bits before the narrowing cast, so an id of 2147483648 is
        // refused instead of wrapping.
        const bool idOk = song.is_object() && song.contains("id") && song["id"].is_number_integer() &&
                          song["id"].get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          song["id"].get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!idOk || text("fileName").empty()) {
            error = "song " + std::to_string(songs.size() + 1) + " of '" + songsFile.string() +
                    "' has no integer id or no file name";
            return std::nullopt;
        }
        songs.push_back({static_cast<int32_t>(song["id"].get<int64_t>()), text("folder"), text("fileName"),
                         text("title")});
    }
    return songs;
}

}  // namespace app
