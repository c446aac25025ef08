/*
 * Moves an unusable database out of the way together with its side files, under one shared new
 * name. MoveAside gets a target from FreeName, for which all four paths are unoccupied, then
 * renames the side files and last the database itself. The suffix functions serve both the probing
 * and the moving, so the names checked are the names used.
 */
#include "engine/prefs/PrefsRecovery.h"

#include <chrono>
#include <ctime>

namespace engine::prefs_recovery {
namespace {

namespace fs = std::filesystem;

// Appends to the file name itself: += adds no separator, so "settings.db" and "-wal" give
// "settings.db-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// symlink_status does not follow links, so a link whose target is gone still counts as taken.
bool IsFree(const fs::path& candidate) {
    std::error_code ec;
    return !fs::exists(fs::symlink_status(candidate, ec)) &&
           !fs::exists(fs::symlink_status(WalFileOf(candidate), ec)) &&
           !fs::exists(fs::symlink_status(ShmFileOf(candidate), ec)) &&
           !fs::exists(fs::symlink_status(JournalFileOf(candidate), ec));
}

fs::path FreeName(const fs::path& dbFile) {
    const fs::path base = WithSuffix(WithSuffix(dbFile, ".damaged-"), UtcStamp());
    fs::path candidate = base;
    // A second move within the same second gets "-1", a third "-2"; each try starts from `base`,
    // so the numbers do not pile up.
    for (int n = 1; !IsFree(candidate); ++n) {
        candidate = WithSuffix(WithSuffix(base, "-"), std::to_string(n));
    }
    return candidate;
}

// Renames `from` to `to` if `from` exists. False with `error` when it exists and cannot be moved.
bool MoveIfPresent(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) {
        return true;
    }
    // On POSIX, rename replaces an existing target without an error, which is why FreeName has to
    // run first.
    fs::rename(from, to, ec);
    if (ec) {
        error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

fs::path WalFileOf(const fs::path& dbFile) {
    return WithSuffix(dbFile, "-wal");
}
fs::path ShmFileOf(const fs::path& dbFile) {
    return WithSuffix(dbFile, "-shm");
}
fs::path JournalFileOf(const fs::path& dbFile) {
    return WithSuffix(dbFile, "-journal");
}

std::optional<fs::path> MoveAside(const fs::path& dbFile, std::string& error) {
    const fs::path target = FreeName(dbFile);
    // The chain stops at the first failure, so the database keeps its name unless every companion
    // present has been moved.
    if (!MoveIfPresent(WalFileOf(dbFile), WalFileOf(target), error) ||
        !MoveIfPresent(ShmFileOf(dbFile), ShmFileOf(target), error) ||
        !MoveIfPresent(JournalFileOf(dbFile), JournalFileOf(target), error) ||
        !MoveIfPresent(dbFile, target, error)) {
        return std::nullopt;
    }
    return target;
}

}  // namespace engine::prefs_recovery
