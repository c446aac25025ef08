#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/Sqlite.h"

namespace engine {

// One open settings database with its statements, prepared once.
struct PrefsStore::Impl {
    sqlite::Database db;  // declared first, so it closes after every statement is finalized
    sqlite::Statement selectValue;
    sqlite::Statement upsert;
    sqlite::Statement deleteKey;
    sqlite::Statement deleteAll;
    sqlite::Statement selectAll;
    sqlite::Statement begin;
    sqlite::Statement commit;
    std::filesystem::path file;  // empty in memory
    std::string notice;
    PrefsStoreState state = PrefsStoreState::OnDisk;
    // Changes since the last commit, kept here as well as in the open transaction, so a commit that
    // fails (and SQLite rolls back) loses none of them: the next Save writes them all again. A key
    // mapped to nullopt was deleted; `clearedAll` means every key was deleted before those changes.
    std::map<std::string, std::optional<PrefsValue>, std::less<>> unsaved;
    bool clearedAll = false;
    // The last commit failed; the database holds none of `unsaved` until a Save succeeds.
    bool saveFailing = false;
    std::string saveProblem;
};

namespace prefs_connection {

enum class Failure {
    None,
    Damaged,      // corrupt, not a database, or not our table: the file must be moved aside
    Busy,         // another program holds a lock on it: leave it alone
    ReadOnly,     // readable but write-protected: `impl` holds a copy in memory
    Unavailable,  // a full disk, an I/O error, a refused permission: the file may be fine; leave it alone
};

struct Opened {
    std::unique_ptr<PrefsStore::Impl> impl;  // set for None and ReadOnly
    Failure failure = Failure::None;
    std::string problem;
    bool accessRefused = false;  // Unavailable because the system refused access
};

// Opens the existing `file`, checks its integrity, switches it to WAL with synchronous=NORMAL and
// prepares the statements. Writes nothing to a file that fails the check.
Opened OpenFile(const std::filesystem::path& file);

// A copy in memory of `file` for a session that cannot use it in place (state Unavailable), read
// without writing anything beside it: nullptr when it cannot be read that way. A WAL left by a
// killed session cannot be read without writing its index, so then there is no copy.
std::unique_ptr<PrefsStore::Impl> ReadSnapshot(const std::filesystem::path& file);

// Puts a new settings file at `file`, which must not exist: a copy of `source` when given, else an
// empty settings database. It is built under a temporary name and renamed into place, so `file`
// never holds a partial database, and an empty or half-written file there always means damage.
bool CreateFile(const std::filesystem::path& file, const std::filesystem::path* source, std::string& error);

// Removes what an interrupted CreateFile left behind.
void RemoveCreateLeftovers(const std::filesystem::path& file);

// A fresh settings database in memory, or nullptr if even that fails.
std::unique_ptr<PrefsStore::Impl> OpenMemory();

}  // namespace prefs_connection
}  // namespace engine
