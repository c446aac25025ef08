#include "engine/prefs/PrefsConnection.h"

#include "engine/prefs/PrefsRecovery.h"
#include "engine/prefs/PrefsSchema.h"

namespace engine::prefs_connection {
namespace {

namespace fs = std::filesystem;
using sqlite::Error;
using sqlite::Statement;

// How long a statement waits for another program's lock (a reader such as the sqlite3 shell).
constexpr int kBusyTimeoutMs = 2000;

Opened Fail(Failure failure, const Error& error) {
    return {nullptr, failure, error.message, error.IsAccessRefused()};
}

// Only SQLite's own verdict on the contents makes a file damaged. A full disk (SQLITE_FULL, or the
// WAL index that cannot be made: an I/O error), a refused permission or a file that cannot be opened
// says nothing about the file, which must then stay where it is.
Failure Classify(const Error& error) {
    if (error.IsBusy()) {
        return Failure::Busy;
    }
    switch (error.code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // our fixed statements fail so only on a foreign "prefs" table
            return Failure::Damaged;
        default:
            return Failure::Unavailable;
    }
}

// Creates the table if needed and prepares every statement; false with `error` if the file holds a
// table of that name with another shape.
bool Prepare(PrefsStore::Impl& impl, Error& error) {
    if (!sqlite::Execute(impl.db, prefs_schema::kCreateTable, error)) {
        return false;
    }
    const std::pair<Statement*, std::string_view> statements[] = {
        {&impl.selectValue, prefs_schema::kSelectValue}, {&impl.upsert, prefs_schema::kUpsert},
        {&impl.deleteKey, prefs_schema::kDeleteKey},     {&impl.deleteAll, prefs_schema::kDeleteAll},
        {&impl.selectAll, prefs_schema::kSelectAll},     {&impl.begin, prefs_schema::kBegin},
        {&impl.commit, prefs_schema::kCommit},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = Statement::Prepare(impl.db, sql, error);
        if (!statement->IsReady()) {
            return false;
        }
    }
    return true;
}

// A copy in memory of a database that can be read but not written.
Opened CopyIntoMemory(const sqlite::Database& source, const fs::path& file) {
    std::unique_ptr<PrefsStore::Impl> impl = OpenMemory();
    if (!impl) {
        return {nullptr, Failure::Busy, "cannot open a database in memory"};
    }
    sqlite3_backup* copy = sqlite3_backup_init(impl->db.Get(), "main", source.Get(), "main");
    const bool copied = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
    sqlite3_backup_finish(copy);
    Error error;
    // The copy replaced the schema the statements were prepared against.
    if (!copied || !Prepare(*impl, error)) {
        return {nullptr, Failure::Damaged, copied ? error.message : source.LastError().message};
    }
    impl->state = PrefsStoreState::WriteProtected;
    return {std::move(impl), Failure::ReadOnly, file.string() + " is write-protected"};
}

}  // namespace

Opened OpenFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return {nullptr, Failure::Damaged, file.string() + " is not a regular file"};
    }
    // CreateFile never leaves an empty file, so an empty one has lost its contents (and SQLite would
    // drop a WAL found beside it).
    if (fs::exists(status) && fs::file_size(file, ec) == 0 && !ec) {
        return {nullptr, Failure::Damaged, file.string() + " is empty"};
    }

    Error error;
    auto impl = std::make_unique<PrefsStore::Impl>();
    impl->file = file;
    impl->db = sqlite::Database::Open(file.string(), SQLITE_OPEN_READWRITE, error);
    if (!impl->db.IsOpen()) {
        return Fail(Classify(error), error);
    }
    sqlite3_busy_timeout(impl->db.Get(), kBusyTimeoutMs);
    // Read everything before anything is written: a file that fails here is left exactly as found.
    // Until it passes, closing must not checkpoint the WAL into it nor delete the WAL.
    sqlite3_db_config(impl->db.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!sqlite::IntegrityCheck(impl->db, error)) {
        return Fail(Classify(error), error);
    }
    sqlite3_db_config(impl->db.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (sqlite3_db_readonly(impl->db.Get(), "main") == 1) {
        return CopyIntoMemory(impl->db, file);
    }
    // WAL: a commit appends to the -wal file and a reader never blocks it. NORMAL: commits are not
    // synced one by one; the WAL is synced before each checkpoint (the trade is in PrefsStore.h).
    if (!sqlite::Execute(impl->db, "PRAGMA journal_mode=WAL", error) ||
        !sqlite::Execute(impl->db, "PRAGMA synchronous=NORMAL", error) || !Prepare(*impl, error)) {
        return Fail(Classify(error), error);
    }
    return {std::move(impl), Failure::None, {}};
}

std::unique_ptr<PrefsStore::Impl> ReadSnapshot(const fs::path& file) {
    std::error_code ec;
    // Committed changes of a killed session wait in the WAL; reading it needs its index written.
    const fs::path wal = prefs_recovery::WalFileOf(file);
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0) {
        return nullptr;
    }
    // immutable: no lock, no WAL index, nothing created or written beside the file.
    Error error;
    const std::string uri = "file:" + sqlite::EscapeUriPath(file.string()) + "?mode=ro&immutable=1";
    sqlite::Database source =
        sqlite::Database::Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    if (!source.IsOpen() || !sqlite::IntegrityCheck(source, error)) {
        return nullptr;
    }
    Opened copy = CopyIntoMemory(source, file);
    if (!copy.impl) {
        return nullptr;
    }
    copy.impl->state = PrefsStoreState::Unavailable;
    return std::move(copy.impl);
}

namespace {

fs::path TemporaryOf(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".new";
    return temporary;
}

// An empty settings database in WAL mode, complete in `file` once this returns true.
bool BuildEmpty(const fs::path& file, std::string& error) {
    Error failure;
    PrefsStore::Impl impl;
    impl.db = sqlite::Database::Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
    if (!impl.db.IsOpen() || !sqlite::Execute(impl.db, "PRAGMA journal_mode=WAL", failure) ||
        !Prepare(impl, failure)) {
        error = failure.message;
        return false;
    }
    return true;  // closing checkpoints the WAL into the file
}

}  // namespace

void RemoveCreateLeftovers(const fs::path& file) {
    const fs::path temporary = TemporaryOf(file);
    std::error_code ec;
    for (const fs::path& leftover :
         {temporary, prefs_recovery::WalFileOf(temporary), prefs_recovery::ShmFileOf(temporary),
          prefs_recovery::JournalFileOf(temporary)}) {
        fs::remove(leftover, ec);
    }
}

bool CreateFile(const fs::path& file, const fs::path* source, std::string& error) {
    RemoveCreateLeftovers(file);
    const fs::path temporary = TemporaryOf(file);
    std::error_code ec;
    if (source) {
        fs::copy_file(*source, temporary, ec);
        if (ec) {
            error = "cannot copy " + source->string() + ": " + ec.message();
            return false;
        }
    } else if (!BuildEmpty(temporary, error)) {
        RemoveCreateLeftovers(file);
        return false;
    }
    // Only ever into a free name: nothing that was not read is replaced.
    if (fs::exists(fs::symlink_status(file, ec))) {
        error = file.string() + " appeared meanwhile";
        RemoveCreateLeftovers(file);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + ": " + ec.message();
        RemoveCreateLeftovers(file);
        return false;
    }
    return true;
}

std::unique_ptr<PrefsStore::Impl> OpenMemory() {
    Error error;
    auto impl = std::make_unique<PrefsStore::Impl>();
    impl->db = sqlite::Database::Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!impl->db.IsOpen() || !Prepare(*impl, error)) {
        return nullptr;
    }
    return impl;
}

}  // namespace engine::prefs_connection
