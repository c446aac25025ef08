/*
 * Works out where the source tree and the song bucket are, and plugs the platform's store, clip
 * decoder and clip checker into the engine's static slots. The constructor fills the slots; the
 * destructor empties them again but leaves the persistent data path as it was set.
 */
#include "app/download/DownloadServices.h"

#include <cstdlib>

#include "engine/audio/ClipLoading.h"
#include "engine/device/Application.h"
#include "platform/audio/ClipLoader.h"
#include "platform/net/FileUrl.h"

namespace app {

std::filesystem::path FindSourceFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* folder = std::getenv("TARVELLE_SOURCE_DIR"); folder != nullptr && *folder != '\0')
        return folder;
    return TARVELLE_SOURCE_DIR;
}

std::string ResolveBucketAddress(const std::string& option) {
    if (!option.empty())
        return option;
    if (const char* bucket = std::getenv("TARVELLE_BUCKET"); bucket != nullptr && *bucket != '\0')
        return bucket;
    // Made absolute because the source folder may be a relative path.
    return platform::MakeFileUrl(std::filesystem::absolute(FindSourceFolder() / "bucket"));
}

DownloadServices::DownloadServices(const std::filesystem::path& dataFolder,
                                   std::unique_ptr<engine::CloudStorage> storage)
    : storage_(std::move(storage)) {
    engine::Application::SetPersistentDataPath(dataFolder);
    engine::CloudStorage::SetDefaultInstance(storage_.get());
    engine::ClipLoading::SetDecoder([](const std::filesystem::path& file, std::string& error) {
        platform::ClipLoadResult loaded = platform::LoadClip(file, platform::ClipLoadOptions::ForPlay());
        error = std::move(loaded.error);
        return loaded.clip;
    });
    engine::ClipLoading::SetChecker([](const std::filesystem::path& file) {
        return platform::CheckClip(file).error;
    });
}

DownloadServices::~DownloadServices() {
    engine::ClipLoading::SetDecoder(nullptr);
    engine::ClipLoading::SetChecker(nullptr);
    // Cleared only if the slot still holds this store, and before the reset below, so that the
    // slot never points to a destroyed store.
    if (engine::CloudStorage::GetDefaultInstance() == storage_.get())
        engine::CloudStorage::SetDefaultInstance(nullptr);
    storage_.reset();  // abandons transfers still running and joins the store's thread
}

}  // namespace app
