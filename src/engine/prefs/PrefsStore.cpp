/*
 * Reads, changes and commits settings through prepared SQLite statements, while a map in memory
 * holds the changes made since the last successful commit. SetInt, SetString and DeleteKey go
 * through Change, which records the change in that map and then runs it inside an open
 * transaction; Save commits the transaction and empties the map. Reads consult the map before the
 * table. When the database refuses a change or a commit, the transaction is rolled back and
 * saveFailing is set; from then on changes only collect in the map, and Save replays them in a new
 * transaction until that succeeds.
 */
#include "engine/prefs/PrefsStore.h"

#include <limits>
#include <map>

#include "engine/Log.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsConnection.h"

namespace engine {
namespace {

using sqlite::Statement;

// Resets a statement when the operation using it ends, however it ends, so no statement keeps a
// read open between calls.
class StatementUse {
public:
    explicit StatementUse(Statement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    Statement& statement_;
};

bool FitsInt32(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Reads column `column` of the current row as a value of the kinds the store writes.
PrefsValue ReadValue(const Statement& statement, int column) {
    switch (statement.ColumnType(column)) {
        case SQLITE_INTEGER: {
            const int64_t value = statement.ColumnInt(column);
            // SQLite integers have 64 bits. 2147483647 is returned as it is, but 2147483648
            // becomes monostate instead of wrapping to a negative number.
            return FitsInt32(value) ? PrefsValue{static_cast<int32_t>(value)} : PrefsValue{};
        }
        case SQLITE_TEXT:
            // Copied, because SQLite's column memory lasts only until the statement steps again or
            // is reset.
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

// `impl` must not be null: the methods and the destructor dereference it unchecked.
PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PrefsStore::~PrefsStore() {
    if (!Save()) {
        Log::Error("Stored settings: the last " + std::to_string(impl_->unsaved.size()) +
                   " changes could not be saved on closing and are lost: " + impl_->saveProblem);
    }
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    std::unique_ptr<Impl> impl = prefs_connection::OpenMemory();
    if (!impl) {
        return nullptr;
    }
    impl->state = PrefsStoreState::InMemory;
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

namespace {

// The value under `key` (monostate when of a kind the store never writes); nullopt when absent or
// when the database fails (logged), so reads fall back to their default. Unsaved changes come first:
// after a failed commit the database no longer holds them.
std::optional<PrefsValue> Lookup(PrefsStore::Impl& impl, std::string_view key) {
    if (const auto change = impl.unsaved.find(key); change != impl.unsaved.end()) {
        // A deleted key is mapped to nullopt, so it reads as absent here even if the table still
        // has its row after a rollback.
        return change->second;
    }
    // After DeleteAll a key missing from `unsaved` is absent, whatever a rolled-back table still
    // holds.
    if (impl.clearedAll) {
        return std::nullopt;
    }
    StatementUse use(impl.selectValue);
    impl.selectValue.BindText(1, key);
    const int rc = impl.selectValue.Step();
    if (rc == SQLITE_ROW) {
        return ReadValue(impl.selectValue, 0);
    }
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

// Values are not converted between kinds: a stored text "42" is logged as a mismatch and gives the
// default.
int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const std::optional<PrefsValue> found = Lookup(*impl_, key);
    if (!found) {
        return defaultValue;
    }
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

bool PrefsStore::HasKey(std::string_view key) const {
    // True also for a value of a kind the store never writes, for which GetStoredType returns
    // nullopt.
    return Lookup(*impl_, key).has_value();
}

std::optional<PrefsType> PrefsStore::GetStoredType(std::string_view key) const {
    const std::optional<PrefsValue> found = Lookup(*impl_, key);
    if (found && std::holds_alternative<int32_t>(*found))
        return PrefsType::Int;
    if (found && std::holds_alternative<std::string>(*found))
        return PrefsType::String;
    return std::nullopt;
}

std::vector<PrefsEntry> PrefsStore::List() const {
    // A map, so that keys found only in `unsaved` fall into byte order among the rows of the
    // table.
    std::map<std::string, PrefsValue, std::less<>> values;
    if (!impl_->clearedAll) {
        StatementUse use(impl_->selectAll);
        int rc = impl_->selectAll.Step();
        for (; rc == SQLITE_ROW; rc = impl_->selectAll.Step()) {
            values.emplace(std::string(impl_->selectAll.ColumnText(0)), ReadValue(impl_->selectAll, 1));
        }
        // A failed read is logged and the rows read so far stay in the list, with the unsaved
        // changes still laid over them.
        if (rc != SQLITE_DONE) {
            Log::Error("Stored settings: cannot list the values: " + impl_->db.LastError().message);
        }
    }
    // While the database holds the changes too this changes nothing; after a failed commit it
    // brings them back.
    for (const auto& [key, value] : impl_->unsaved) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else {
            values.erase(key);
        }
    }
    std::vector<PrefsEntry> entries;
    entries.reserve(values.size());
    for (auto& [key, value] : values) {
        entries.push_back({key, std::move(value)});
    }
    return entries;
}

namespace {

void LogChangeFailure(const PrefsStore::Impl& impl, std::string_view what,
                      std::optional<std::string_view> key) {
    std::string message = "Stored settings: cannot " + std::string(what);
    if (key) {
        message += " '" + std::string(*key) + "'";
    }
    Log::Error(message + ": " + impl.db.LastError().message);
}

// Runs one statement inside the open transaction, opening it first if needed. False (logged) when
// the database refused it; SQLite may then have rolled the whole transaction back.
template <typename Bind>
bool Run(PrefsStore::Impl& impl, Statement& statement, std::string_view what,
         std::optional<std::string_view> key, Bind&& bind) {
    // Autocommit is on exactly when no transaction is open, so the first change after a commit or
    // rollback begins one. BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere
    // fails here, before the change itself runs.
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
    return false;
}

void BindUpsert(Statement& statement, std::string_view key, const PrefsValue& value) {
    statement.BindText(1, key);
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        statement.BindInt(2, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        statement.BindText(2, *text);
    }
}

// Writes one change to the database; `value` nullopt deletes `key`.
bool Write(PrefsStore::Impl& impl, std::string_view key, const std::optional<PrefsValue>& value) {
    if (value) {
        return Run(impl, impl.upsert, "store", key,
                   [&](Statement& statement) { BindUpsert(statement, key, *value); });
    }
    return Run(impl, impl.deleteKey, "delete", key, [&](Statement& statement) { statement.BindText(1, key); });
}

// Leaves no transaction open, so the next attempt starts from what was committed.
void RollBack(PrefsStore::Impl& impl) {
    // SQLite may already have rolled back by itself after an error such as a full disk, and
    // ROLLBACK without a transaction is an error.
    if (!sqlite3_get_autocommit(impl.db.Get())) {
        sqlite::Error error;
        sqlite::Execute(impl.db, "ROLLBACK", error);
    }
}

// The change is kept in memory first, then written. While saving fails it is only kept: the next
// Save writes every kept change again, so a group of changes is committed whole.
bool Change(PrefsStore::Impl& impl, std::string_view key, std::optional<PrefsValue> value) {
    // A later change to the same key replaces the earlier one, so a replay writes only the final
    // value. `value` is moved from here; use `slot->second` below.
    const auto [slot, added] = impl.unsaved.insert_or_assign(std::string(key), std::move(value));
    // True here means kept in memory, not written. Writing this change alone would let it be
    // committed without the earlier ones that were rolled back.
    if (impl.saveFailing) {
        return true;
    }
    if (Write(impl, key, slot->second)) {
        return true;
    }
    impl.saveFailing = true;
    // Taken before RollBack, whose own statement would replace the connection's last error. The
    // rollback also undoes earlier changes of the same transaction: if a=1 was written and b=2 is
    // refused, the table loses both, but `unsaved` holds both for the next Save.
    impl.saveProblem = impl.db.LastError().message;
    RollBack(impl);
    return false;
}

// Writes every kept change in a new transaction and commits it.
bool WriteAllAndCommit(PrefsStore::Impl& impl) {
    RollBack(impl);
    // The deletion must come first, since `unsaved` holds only what changed after it. For a=1,
    // DeleteAll, b=2 the map holds just b, and the replay empties the table and then writes b.
    if (impl.clearedAll &&
        !Run(impl, impl.deleteAll, "delete every value", std::nullopt, [](Statement&) {})) {
        return false;
    }
    for (const auto& [key, value] : impl.unsaved) {
        if (!Write(impl, key, value)) {
            return false;
        }
    }
    StatementUse use(impl.commit);
    return impl.commit.Step() == SQLITE_DONE;
}

}  // namespace

bool PrefsStore::SetInt(std::string_view key, int32_t value) {
    return Change(*impl_, key, std::optional<PrefsValue>(std::in_place, std::in_place_type<int32_t>, value));
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Change(*impl_, key,
                  std::optional<PrefsValue>(std::in_place, std::in_place_type<std::string>, value));
}

bool PrefsStore::DeleteKey(std::string_view key) {
    // The nullopt stays in the map as a mark, because after a rollback the row is back in the
    // table and the replay has to delete it again.
    return Change(*impl_, key, std::nullopt);
}

bool PrefsStore::DeleteAll() {
    // Earlier changes are superseded by the deletion, so they are dropped and `clearedAll` stands
    // for them.
    impl_->unsaved.clear();
    impl_->clearedAll = true;
    if (impl_->saveFailing) {
        return true;
    }
    if (Run(*impl_, impl_->deleteAll, "delete every value", std::nullopt, [](Statement&) {})) {
        return true;
    }
    impl_->saveFailing = true;
    impl_->saveProblem = impl_->db.LastError().message;
    RollBack(*impl_);
    return false;
}

bool PrefsStore::Save() {
    Impl& impl = *impl_;
    // All three tests count: DeleteAll alone leaves `unsaved` empty, and after a failed save no
    // transaction is open although changes still wait.
    if (impl.unsaved.empty() && !impl.clearedAll && sqlite3_get_autocommit(impl.db.Get())) {
        return true;
    }
    bool committed = false;
    // While saves succeed, every kept change is already in the open transaction, so COMMIT is
    // enough. After a failure the table has none of them and they must be written again.
    if (!impl.saveFailing) {
        StatementUse use(impl.commit);
        committed = impl.commit.Step() == SQLITE_DONE;
    } else {
        committed = WriteAllAndCommit(impl);
    }
    if (committed) {
        if (impl.saveFailing) {
            Log::Info("Stored settings: the changes kept in memory are saved now");
        }
        // Cleared only once the commit has succeeded; until then this is the copy a replay depends
        // on.
        impl.unsaved.clear();
        impl.clearedAll = false;
        impl.saveFailing = false;
        impl.saveProblem.clear();
        return true;
    }
    impl.saveProblem = impl.db.LastError().message;
    RollBack(impl);
    // Logged here only when saving starts to fail; later failed attempts just refresh saveProblem,
    // though a refused statement is still logged by Run.
    if (!impl.saveFailing) {
        Log::Error("Stored settings: cannot save: " + impl.saveProblem + "; " +
                   std::to_string(impl.unsaved.size()) + " changes are kept in memory and saved again later");
    }
    impl.saveFailing = true;
    return false;
}

bool PrefsStore::TakeBackup(std::string& error) {
    if (impl_->state != PrefsStoreState::OnDisk || impl_->file.empty()) {
        error = "the settings are not on disk";
        return false;
    }
    // Saving first puts pending changes into the backup and leaves no transaction open on the
    // connection that is handed over.
    if (!Save()) {
        error = "the settings cannot be saved now (" + impl_->saveProblem + ")";
        return false;
    }
    return prefs_backups::Take(impl_->db, impl_->file.parent_path() / kBackupFolder, kBackupsKept, error);
}

bool PrefsStore::HasUnsavedChanges() const {
    // False while changes sit in a healthy open transaction that has not been committed yet; it
    // reports only a failed save.
    return impl_->saveFailing;
}

const std::string& PrefsStore::GetSaveProblem() const {
    return impl_->saveProblem;
}

PrefsStoreState PrefsStore::GetState() const {
    return impl_->state;
}

const std::filesystem::path& PrefsStore::GetFile() const {
    return impl_->file;
}

bool PrefsStore::IsInMemory() const {
    // Goes by the path and not by GetState, because a session that fell back to memory reports
    // Unavailable or WriteProtected instead of InMemory.
    return impl_->file.empty();
}

const std::string& PrefsStore::GetPendingNotice() const {
    // A reference to the stored text, so ClearPendingNotice empties what the caller holds; copy it
    // to keep it longer.
    return impl_->notice;
}

void PrefsStore::ClearPendingNotice() {
    impl_->notice.clear();
}

}  // namespace engine
