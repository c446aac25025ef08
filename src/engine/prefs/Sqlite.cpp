/*
 * Wraps SQLite's C calls so that handles close themselves and failures come back as Error values
 * holding code, message and system errno. Open yields a Database, Prepare compiles a Statement on
 * it, and Execute and IntegrityCheck drive such a statement to its result. SQLite keeps error
 * details on the connection, so each failure path reads them before another call there can replace
 * them.
 */
#include "engine/prefs/Sqlite.h"

#include <cerrno>
#include <cstring>

namespace engine::sqlite {
namespace {

// SQLite's message, with what the operating system said when it was the cause ("disk I/O error
// (No space left on device)"), so a full disk or a refused permission reads as what it is.
std::string Describe(sqlite3* db, int code) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    // The low byte of an extended code is its primary code: 778 (SQLITE_IOERR_WRITE) & 0xff gives
    // 10, SQLITE_IOERR.
    if (systemError != 0 && (code & 0xff) != SQLITE_OK) {
        message += " (" + std::string(std::strerror(systemError)) + ")";
    }
    return message;
}

}  // namespace

bool Error::IsAccessRefused() const {
    return systemErrno == EACCES || systemErrno == EPERM || systemErrno == EROFS;
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // Releases the connection held so far, which would otherwise leak; the self-check above
        // keeps this from closing the very handle being moved.
        Close();
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

Database Database::Open(const std::string& file, int flags, Error& error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (db) sqlite3_extended_result_codes(db, 1);
        error = {db ? sqlite3_extended_errcode(db) : rc, Describe(db, rc), db ? sqlite3_system_errno(db) : 0};
        // SQLite usually hands back a handle even when opening fails. It has to be closed, but
        // only after the error was read from it; closing null does nothing.
        sqlite3_close(db);
        return Database{};
    }
    // From here on calls return extended codes, so comparing with a primary code such as
    // SQLITE_BUSY needs the & 0xff mask.
    sqlite3_extended_result_codes(db, 1);
    return Database{db};
}

Error Database::LastError() const {
    if (!db_) {
        return {SQLITE_MISUSE, "no database"};
    }
    const int code = sqlite3_extended_errcode(db_);
    return {code, Describe(db_, code), sqlite3_system_errno(db_)};
}

void Database::Close() {
    // The owners of statements finalize them first; close_v2 still copes if one is live.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement Statement::Prepare(const Database& db, std::string_view sql, Error& error) {
    Statement statement;
    // The length is passed because a string_view need not end in a zero byte. With no tail
    // pointer, only the first statement in the text is compiled.
    const int rc = sqlite3_prepare_v3(db.Get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement.stmt_, nullptr);
    if (rc != SQLITE_OK) {
        error = db.LastError();
        sqlite3_finalize(statement.stmt_);
        statement.stmt_ = nullptr;
    }
    return statement;
}

void Statement::BindText(int index, std::string_view text) {
    // A view whose data pointer is null binds SQL NULL, not an empty string.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::BindInt(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string_view Statement::ColumnText(int column) const {
    // The text is fetched before its size, since fetching may convert the value to UTF-8 and
    // change the byte count. The view points into SQLite's memory and ends with the next Step,
    // Reset or finalize; NULL reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string_view(text, static_cast<size_t>(size)) : std::string_view{};
}

std::string EscapeUriPath(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            escaped += '%';
            // High hex digit first: '?' is 0x3F, giving "%3F".
            escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            escaped += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

bool Execute(const Database& db, std::string_view sql, Error& error) {
    Statement statement = Statement::Prepare(db, sql, error);
    if (!statement.IsReady()) {
        return false;
    }
    int rc = statement.Step();
    // Rows are stepped past, because a statement has run to its end only at SQLITE_DONE.
    while (rc == SQLITE_ROW) {
        rc = statement.Step();
    }
    if (rc != SQLITE_DONE) {
        error = db.LastError();
        return false;
    }
    return true;
}

bool IntegrityCheck(const Database& db, Error& error) {
    Statement check = Statement::Prepare(db, "PRAGMA integrity_check", error);
    if (!check.IsReady()) {
        return false;
    }
    if (check.Step() != SQLITE_ROW) {
        error = db.LastError();
        return false;
    }
    const std::string_view verdict = check.ColumnText(0);
    if (verdict != "ok") {
        // The verdict is copied, as its view dies with the statement on return.
        error = {SQLITE_CORRUPT, std::string(verdict)};
        return false;
    }
    return true;
}

}  // namespace engine::sqlite
