#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/prefs/PrefsStore.h"
#include "platform/os/DataFolder.h"

namespace app {

// The data folder one process works on: where it is, the lock that keeps other Tarvelle processes
// off it, and the stored settings opened in it. Members are destroyed in reverse order, so the
// store is saved and closed before the lock is let go.
struct DataFolderSession {
    std::filesystem::path folder;
    platform::DataFolderLock lock;
    std::unique_ptr<engine::PrefsStore> store;
};

// Finds the data folder (--data-dir, else the default), takes its lock and opens the settings.
// nullopt with a one-line reason in `error` when the folder is unknown or another process holds it.
// `onlyReading`: the process writes nothing, so a folder it may not write to is still opened.
std::optional<DataFolderSession> OpenDataFolder(const GlobalOptions& options, engine::PrefsStoreOptions prefs,
                                                std::string& error, bool onlyReading = false);

}  // namespace app
