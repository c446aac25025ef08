/*
 * Resolves the folder, locks it, then opens the settings in it; the first step that fails ends the
 * call with nullopt.
 */
#include "app/DataFolderSession.h"

namespace app {

std::optional<DataFolderSession> OpenDataFolder(const GlobalOptions& options, engine::PrefsStoreOptions prefs,
                                                std::string& error, bool onlyReading) {
    const std::optional<std::filesystem::path> folder = platform::ResolveDataFolder(options.dataDir);
    if (!folder) {
        error = "no data folder: pass --data-dir DIR, or set XDG_DATA_HOME or HOME";
        return std::nullopt;
    }
    std::optional<platform::DataFolderLock> lock = platform::DataFolderLock::Acquire(*folder, error, onlyReading);
    // Acquire was handed `error` to fill, so no message is set here.
    if (!lock) {
        return std::nullopt;
    }
    // Opened only once the lock is held; if this fails, returning destroys `lock` and frees the
    // folder.
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(*folder, prefs);
    if (!store) {
        error = "cannot open the stored settings in " + folder->string();
        return std::nullopt;
    }
    return DataFolderSession{*folder, std::move(*lock), std::move(store)};
}

}  // namespace app
