/*
 * Makes, lists, prunes and checks numbered copies of the settings database. The file name alone
 * carries a backup's age: SequenceOf reads the number and BackupName writes it. Take clears
 * leftovers, lets SQLite write the copy under a temporary name, renames it and then removes the
 * oldest copies. IsGood tests a single file independently of the others.
 */
#include "engine/prefs/PrefsBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/prefs/PrefsSchema.h"

namespace engine::prefs_backups {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "settings-";
constexpr std::string_view kSuffix = ".db";
constexpr std::string_view kTemporarySuffix = ".db.partial";
constexpr int kSequenceDigits = 6;

// The sequence of a backup's file name, or 0 when the name is not a backup's.
uint64_t SequenceOf(const std::string& name, std::string_view suffix) {
    // Requires at least one character between prefix and suffix: "settings-.db" is refused, while
    // "settings-000012.db" goes on and gives 12.
    if (name.size() <= kPrefix.size() + suffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(suffix)) {
        return 0;
    }
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    uint64_t sequence = 0;
    const auto [end, ec] = std::from_chars(first, last, sequence);
    // The number must fill the whole gap, so "settings-12a.db" gives 0, as does a number too large
    // for 64 bits.
    return (ec == std::errc{} && end == last) ? sequence : 0;
}

std::string BackupName(uint64_t sequence, std::string_view suffix) {
    char digits[32];
    // Six digits is a minimum width: 12 becomes 000012, while 1000000 keeps its seven digits. List
    // sorts by number, so the order holds beyond six digits.
    std::snprintf(digits, sizeof digits, "%0*llu", kSequenceDigits,
                  static_cast<unsigned long long>(sequence));
    return std::string(kPrefix) + digits + std::string(suffix);
}

void RemoveTemporaries(const fs::path& backupFolder) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(backupFolder, ec)) {
        if (SequenceOf(entry.path().filename().string(), kTemporarySuffix) != 0) {
            fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

std::vector<BackupFile> List(const fs::path& backupFolder) {
    std::vector<BackupFile> backups;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(backupFolder, ec)) {
        const uint64_t sequence = SequenceOf(entry.path().filename().string(), kSuffix);
        if (sequence != 0 && entry.is_regular_file(ec)) {
            backups.push_back({entry.path(), sequence});
        }
    }
    std::sort(backups.begin(), backups.end(),
              [](const BackupFile& a, const BackupFile& b) { return a.sequence > b.sequence; });
    return backups;
}

bool Take(const sqlite::Database& db, const fs::path& backupFolder, int keep, std::string& error) {
    std::error_code ec;
    fs::create_directories(backupFolder, ec);
    if (ec) {
        error = "cannot create " + backupFolder.string() + ": " + ec.message();
        return false;
    }
    // Must precede the copy, because VACUUM INTO refuses a target file that already has contents.
    RemoveTemporaries(backupFolder);

    std::vector<BackupFile> backups = List(backupFolder);
    // One above the highest number in use; gaps are not filled, so after 3 and 5 comes 6.
    const uint64_t sequence = backups.empty() ? 1 : backups.front().sequence + 1;
    const fs::path temporary = backupFolder / BackupName(sequence, kTemporarySuffix);
    const fs::path target = backupFolder / BackupName(sequence, kSuffix);

    sqlite::Error failure;
    sqlite::Statement vacuum = sqlite::Statement::Prepare(db, prefs_schema::kVacuumInto, failure);
    if (!vacuum.IsReady()) {
        error = failure.message;
        return false;
    }
    vacuum.BindText(1, temporary.string());
    if (vacuum.Step() != SQLITE_DONE) {
        // Read before the reset, since later calls on a connection can replace its last error.
        error = db.LastError().message;
        vacuum.Reset();
        fs::remove(temporary, ec);
        return false;
    }
    vacuum.Reset();
    // Both names lie in the same folder, so this only renames the finished copy and moves no data.
    fs::rename(temporary, target, ec);
    if (ec) {
        error = "cannot name the backup " + target.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }

    backups.insert(backups.begin(), {target, sequence});
    // At least one backup stays, so the new one at index 0 survives even a `keep` of 0. With keep
    // 2 and backups 6, 5 and 3, only 3 is removed.
    for (size_t i = static_cast<size_t>(std::max(keep, 1)); i < backups.size(); ++i) {
        // A failed removal does not fail the call, as the new backup is already in place; the next
        // Take lists the file again and retries.
        fs::remove(backups[i].path, ec);
    }
    return true;
}

bool IsGood(const fs::path& file, std::string& problem) {
    sqlite::Error error;
    sqlite::Database db = sqlite::Database::Open(file.string(), SQLITE_OPEN_READONLY, error);
    // The steps run in this order and stop at the first failure, whose message becomes the reason.
    if (!db.IsOpen() || !sqlite::IntegrityCheck(db, error) ||
        !sqlite::Execute(db, prefs_schema::kSelectAll, error)) {
        problem = error.message;
        return false;
    }
    return true;
}

}  // namespace engine::prefs_backups
