#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "library/download/DownloadBatch.h"

namespace app {

// The catalogue songs as download items, in the order of content/songs.json. A stand-in that reads
// the song list directly until the catalogue (DataManager) can be asked instead; nullopt with a
// one-line reason when the file is missing or malformed.
std::optional<std::vector<DownloadListItem>> LoadContentSongs(const std::filesystem::path& songsFile,
                                                              std::string& error);

}  // namespace app
