#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Sqlite.h"

// Rotating copies of settings.db, named backups/settings-<sequence>.db; the highest sequence is the
// newest. Only files of that exact pattern are ever listed, rotated or removed.
namespace engine::prefs_backups {

struct BackupFile {
    std::filesystem::path path;
    uint64_t sequence = 0;
};

// The backups in `backupFolder`, newest first. A missing folder has none.
std::vector<BackupFile> List(const std::filesystem::path& backupFolder);

// Writes a consistent copy of `db` as the next backup and removes all but the newest `keep`.
// The copy is written under a temporary name and renamed when complete, so an interrupted copy
// never carries a backup's name (leftover temporaries are removed on the next call).
bool Take(const sqlite::Database& db, const std::filesystem::path& backupFolder, int keep,
          std::string& error);

// True when `file` opens read-only, passes the integrity check and holds a readable settings table;
// otherwise false with the reason in `problem`. Never writes to `file`.
bool IsGood(const std::filesystem::path& file, std::string& problem);

}  // namespace engine::prefs_backups
