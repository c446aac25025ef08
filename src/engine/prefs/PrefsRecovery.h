#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Keeping a settings file that could not be read: it is renamed, never deleted or overwritten.
namespace engine::prefs_recovery {

// The companions SQLite keeps beside a database file: the WAL and its index, and the rollback
// journal of a database not in WAL mode.
std::filesystem::path WalFileOf(const std::filesystem::path& dbFile);
std::filesystem::path ShmFileOf(const std::filesystem::path& dbFile);
std::filesystem::path JournalFileOf(const std::filesystem::path& dbFile);

// Renames `dbFile` and whichever of its companions exist to "<name>.damaged-<UTC time>[-n]"
// (companions keep their suffix, so SQLite still pairs them), choosing a name none of the four files
// has yet. The companions go first: a journal left beside a new database of the same name would be
// replayed into it. Returns the new path of `dbFile`, or nullopt with `error` when a rename failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& dbFile, std::string& error);

}  // namespace engine::prefs_recovery
