/*
 * Reads and changes settings through prepared statements, with SQLite's autocommit flag as the
 * only record of whether changes await a save. GetInt, GetString and GetStoredType go through
 * Lookup, which turns a row into a PrefsValue, and then compare its type. The setters and deletes
 * go through Change, which begins a transaction if none is open; Save commits it. All of them
 * share the connection and statements in Impl, so every use of a statement is wrapped in a
 * StatementUse.
 */
#include "engine/prefs/PrefsStore.h"

#include <limits>

#include "engine/Log.h"
#include "engine/prefs/PrefsConnection.h"

namespace engine {
namespace {

using sqlite::Statement;

// Resets a statement when the operation using it ends, however it ends, so no statement keeps a
// read open between calls.
class StatementUse {
public:
    // Holds a reference, so the statement must outlive this object. Create it before binding, so
    // an early return also clears what was bound.
    explicit StatementUse(Statement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    Statement& statement_;
};

// Guards the narrowing cast in ReadValue: 2147483648 is one too large, so it becomes monostate
// instead of wrapping to a negative number.
bool FitsInt32(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Reads column `column` of the current row as a value of the kinds the store writes.
PrefsValue ReadValue(const Statement& statement, int column) {
    switch (statement.ColumnType(column)) {
        case SQLITE_INTEGER: {
            const int64_t value = statement.ColumnInt(column);
            return FitsInt32(value) ? PrefsValue{static_cast<int32_t>(value)} : PrefsValue{};
        }
        case SQLITE_TEXT:
            return std::string(statement.ColumnText(column));
        default:
            return {};
    }
}

const char* KindName(const PrefsValue& value) {
    if (std::holds_alternative<int32_t>(value))
        return "a whole number";
    if (std::holds_alternative<std::string>(value))
        return "text";
    return "a value of another kind";
}

}  // namespace

// `impl` must not be null: even the destructor dereferences it through Save.
PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The body runs before impl_ is destroyed, so the connection is still open for the commit. A
// destructor can return nothing, so a failure can only be logged.
PrefsStore::~PrefsStore() {
    if (!Save()) {
        Log::Error("Stored settings: the last changes could not be saved on closing");
    }
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    std::unique_ptr<Impl> impl = prefs_connection::OpenMemory();
    if (!impl) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

namespace {

// The value under `key` (monostate when of a kind the store never writes); nullopt when absent or
// when the database fails (logged), so reads fall back to their default.
std::optional<PrefsValue> Lookup(PrefsStore::Impl& impl, std::string_view key) {
    StatementUse use(impl.selectValue);
    impl.selectValue.BindText(1, key);
    const int rc = impl.selectValue.Step();
    if (rc == SQLITE_ROW) {
        // The result is built before `use` resets the statement, so text is copied while SQLite
        // still holds the row.
        return ReadValue(impl.selectValue, 0);
    }
    // SQLITE_DONE here means that no row has this key, which is an ordinary outcome and not
    // logged.
    if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: cannot read '" + std::string(key) + "': " + impl.db.LastError().message);
    }
    return std::nullopt;
}

void LogMismatch(std::string_view key, const PrefsValue& found, const char* wanted) {
    Log::Error("Stored setting '" + std::string(key) + "' holds " + KindName(found) + " where " + wanted +
               " is expected; reading the default");
}

}  // namespace

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const std::optional<PrefsValue> found = Lookup(*impl_, key);
    if (!found) {
        return defaultValue;
    }
    // Nothing is converted: a stored text "5" gives a null pointer here, and the caller gets its
    // default.
    if (const int32_t* value = std::get_if<int32_t>(&*found)) {
        return *value;
    }
    LogMismatch(key, *found, "a whole number");
    return defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<PrefsValue> found = Lookup(*impl_, key);
    if (!found) {
        return std::string(defaultValue);
    }
    if (std::string* value = std::get_if<std::string>(&*found)) {
        return std::move(*value);
    }
    LogMismatch(key, *found, "text");
    return std::string(defaultValue);
}

// Asks only whether a row exists, so a real or a blob counts as present although GetStoredType
// gives nullopt for it. A failed read counts as absent.
bool PrefsStore::HasKey(std::string_view key) const {
    StatementUse use(impl_->selectValue);
    impl_->selectValue.BindText(1, key);
    return impl_->selectValue.Step() == SQLITE_ROW;
}

std::optional<PrefsType> PrefsStore::GetStoredType(std::string_view key) const {
    const std::optional<PrefsValue> found = Lookup(*impl_, key);
    if (found && std::holds_alternative<int32_t>(*found))
        return PrefsType::Int;
    if (found && std::holds_alternative<std::string>(*found))
        return PrefsType::String;
    return std::nullopt;
}

// When a step fails midway, the entries read so far are still returned, so a short list can also
// mean a logged error.
std::vector<PrefsEntry> PrefsStore::List() const {
    std::vector<PrefsEntry> entries;
    StatementUse use(impl_->selectAll);
    int rc = impl_->selectAll.Step();
    for (; rc == SQLITE_ROW; rc = impl_->selectAll.Step()) {
        entries.push_back({std::string(impl_->selectAll.ColumnText(0)), ReadValue(impl_->selectAll, 1)});
    }
    if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: cannot list the values: " + impl_->db.LastError().message);
    }
    return entries;
}

namespace {

// Reads the connection's most recent error, so call it right after the failing step, before
// another SQLite call replaces it.
void LogChangeFailure(const PrefsStore::Impl& impl, std::string_view what,
                      std::optional<std::string_view> key) {
    std::string message = "Stored settings: cannot " + std::string(what);
    if (key) {
        message += " '" + std::string(*key) + "'";
    }
    Log::Error(message + ": " + impl.db.LastError().message);
}

// Runs one change inside the open transaction, opening it first if needed.
template <typename Bind>
bool Change(PrefsStore::Impl& impl, Statement& statement, std::string_view what,
            std::optional<std::string_view> key, Bind&& bind) {
    // Autocommit is on exactly while no explicit transaction is open. The first SetInt after a
    // save therefore runs BEGIN IMMEDIATE, and a second finds the flag off and joins the same
    // transaction. IMMEDIATE asks for the write lock at once, so a competing writer shows up here,
    // before the change itself runs.
    if (sqlite3_get_autocommit(impl.db.Get())) {
        StatementUse use(impl.begin);
        if (impl.begin.Step() != SQLITE_DONE) {
            LogChangeFailure(impl, what, key);
            return false;
        }
    }
    StatementUse use(statement);
    bind(statement);
    if (statement.Step() == SQLITE_DONE) {
        return true;
    }
    LogChangeFailure(impl, what, key);
    // With autocommit still off, only this statement failed: the earlier changes stay pending and
    // Save can still commit them.
    if (sqlite3_get_autocommit(impl.db.Get())) {
        // SQLite rolled the whole transaction back (disk full, I/O error).
        Log::Error("Stored settings: the changes since the last save were lost");
    }
    return false;
}

}  // namespace

bool PrefsStore::SetInt(std::string_view key, int32_t value) {
    // Capturing by reference is enough, because Change calls the lambda before it returns and does
    // not keep it.
    return Change(*impl_, impl_->upsert, "store", key, [&](Statement& statement) {
        statement.BindText(1, key);
        statement.BindInt(2, value);
    });
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Change(*impl_, impl_->upsert, "store", key, [&](Statement& statement) {
        statement.BindText(1, key);
        statement.BindText(2, value);
    });
}

// Deleting an absent key also returns true: the statement touches no row and still ends in
// SQLITE_DONE.
bool PrefsStore::DeleteKey(std::string_view key) {
    return Change(*impl_, impl_->deleteKey, "delete", key,
                  [&](Statement& statement) { statement.BindText(1, key); });
}

// Joins the pending transaction like any other change, so a DeleteAll followed by new values
// reaches the disk as one step at the next Save.
bool PrefsStore::DeleteAll() {
    return Change(*impl_, impl_->deleteAll, "delete every value", std::nullopt, [](Statement&) {});
}

bool PrefsStore::Save() {
    if (sqlite3_get_autocommit(impl_->db.Get())) {
        return true;
    }
    StatementUse use(impl_->commit);
    if (impl_->commit.Step() == SQLITE_DONE) {
        return true;
    }
    Log::Error("Stored settings: cannot save: " + impl_->db.LastError().message);
    // A commit can also fail with the transaction left open; the changes then stay pending and a
    // later Save tries again.
    if (sqlite3_get_autocommit(impl_->db.Get())) {
        Log::Error("Stored settings: the changes since the last save were lost");
    }
    return false;
}

const std::filesystem::path& PrefsStore::GetFile() const {
    return impl_->file;
}

bool PrefsStore::IsInMemory() const {
    return impl_->file.empty();
}

// The reference is to the stored string itself, which ClearPendingNotice empties, so copy the text
// if it is needed after clearing.
const std::string& PrefsStore::GetPendingNotice() const {
    return impl_->notice;
}

void PrefsStore::ClearPendingNotice() {
    impl_->notice.clear();
}

}  // namespace engine
