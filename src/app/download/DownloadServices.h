#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/CloudStorage.h"

namespace app {

// The folder of the source tree this program was built from, where content/ and the local bucket
// (bucket/, filled by scripts/content) live: $TARVELLE_SOURCE_DIR when set, else the tree the build
// was configured from.
std::filesystem::path FindSourceFolder();

// The bucket address setting: `option` (--bucket URL) when given, else $TARVELLE_BUCKET when set,
// else the file:// address of the local bucket, <source folder>/bucket, so the game plays with no
// network. Any http(s) static host or object store with the layout <bucket>/<folder>/<fileName>
// serves as well.
std::string ResolveBucketAddress(const std::string& option);

// What song download and loading need from the platform, installed for as long as this lives: the
// platform's cloud store as the default instance, the audio decoder for clip loading, and the data
// folder as the persistent data path. One at a time, on the main thread; the game and the download
// command each make one at start, after the data folder is known.
class DownloadServices {
public:
    DownloadServices(const std::filesystem::path& dataFolder, std::unique_ptr<engine::CloudStorage> storage);
    ~DownloadServices();
    DownloadServices(const DownloadServices&) = delete;
    DownloadServices& operator=(const DownloadServices&) = delete;

private:
    std::unique_ptr<engine::CloudStorage> storage_;
};

}  // namespace app
