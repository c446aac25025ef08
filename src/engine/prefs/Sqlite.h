#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Thin owners of SQLite handles for the stored settings. Every statement is prepared from a fixed
// SQL text and takes outside values only through bound parameters.
namespace engine::sqlite {

// What went wrong: SQLite's result code (extended where available) and its message.
struct Error {
    int code = SQLITE_OK;
    std::string message;
    int systemErrno = 0;  // what the operating system said, when it was the cause

    // The system refused access (a write-protected file or folder, a read-only disk).
    bool IsAccessRefused() const;

    bool IsBusy() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }
};

class Database {
public:
    Database() = default;
    explicit Database(sqlite3* db) : db_(db) {}
    ~Database() { Close(); }
    Database(Database&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens `file` with SQLITE_OPEN_* `flags`. On failure returns a closed database and sets `error`.
    static Database Open(const std::string& file, int flags, Error& error);

    sqlite3* Get() const { return db_; }
    bool IsOpen() const { return db_ != nullptr; }
    // The error of the last call on this connection.
    Error LastError() const;
    void Close();

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares one fixed SQL statement; returns an empty statement (and sets `error`) on failure.
    static Statement Prepare(const Database& db, std::string_view sql, Error& error);

    bool IsReady() const { return stmt_ != nullptr; }
    sqlite3_stmt* Get() const { return stmt_; }

    // Bindings are 1-based, like SQLite's own; text is copied by SQLite.
    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(stmt_); }
    // Clears bindings and rewinds, so the statement can run again and holds no lock meanwhile.
    void Reset();

    std::string_view ColumnText(int column) const;
    int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
    int64_t ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// `path` made safe inside a "file:" URI: '%', '?' and '#' escaped, so they stay part of the name.
std::string EscapeUriPath(std::string_view path);

// Runs one fixed statement that returns no rows the caller needs. False (and `error`) on failure.
bool Execute(const Database& db, std::string_view sql, Error& error);

// True when the database passes PRAGMA integrity_check; else false with the first problem it reports
// (or the error that stopped the check) in `error`.
bool IntegrityCheck(const Database& db, Error& error);

}  // namespace engine::sqlite
