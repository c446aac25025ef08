// Opening the stored settings, and recovering when the file cannot be used.
#include <chrono>
#include <ctime>

#include "engine/Log.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsConnection.h"
#include "engine/prefs/PrefsRecovery.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_connection::Failure;
using prefs_connection::Opened;

// The local date and time `file` was last written, for a player to read ("2026-12-23 06:41").
std::string WrittenAt(const fs::path& file) {
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(file, ec);
    if (ec) {
        return "an earlier session";
    }
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}

std::string NoticeRestored(const fs::path& kept, const fs::path& backup) {
    return "Your saved progress could not be read, so it was restored from the backup of " +
           WrittenAt(backup) + ". Changes made after that may be missing. The unreadable file was kept as " +
           kept.filename().string() + ".";
}

std::string NoticeFresh(const fs::path& kept) {
    return "Your saved progress could not be read and no usable backup was found, so the game starts "
           "afresh. The unreadable file was kept as " +
           kept.filename().string() + ".";
}

// A journal whose database is gone would be deleted by SQLite when a new database takes the name;
// keep it under a damaged name instead.
void KeepOrphanJournals(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec)) || (!fs::exists(prefs_recovery::WalFileOf(file), ec) &&
                                                     !fs::exists(prefs_recovery::JournalFileOf(file), ec))) {
        return;
    }
    std::string error;
    if (const auto kept = prefs_recovery::MoveAside(file, error)) {
        Log::Warning("Stored settings: kept a journal without its database as " + kept->string() + "-*");
    } else {
        Log::Error("Stored settings: " + error);
    }
}

std::string NoticeRestoredMissing(const fs::path& backup) {
    return "Your saved progress was missing, so it was restored from the backup of " + WrittenAt(backup) +
           ". Changes made after that may be missing.";
}

std::string NoticeLeftAsIs(const std::string& reason, bool haveCopy) {
    return "Your saved progress cannot be used right now (" + reason + "). It was left as it is" +
           (haveCopy ? ", and is shown as it was saved" : "") +
           "; changes made in this session will not be kept. Free some disk space or fix the folder's "
           "permissions, then start the game again.";
}

// Whether the system refuses to let this process add anything to `folder` (write-protected, or on a
// read-only disk). A full disk still lets an empty entry be made, so it does not count.
bool RefusesWrites(const fs::path& folder) {
    const fs::path probe = folder / ".tarvelle-write-probe";
    std::error_code ec;
    fs::create_directory(probe, ec);
    if (!ec) {
        fs::remove(probe, ec);
        return false;
    }
    return ec == std::errc::permission_denied || ec == std::errc::read_only_file_system ||
           ec == std::errc::operation_not_permitted;
}

// Creates `file` (absent) from `source`, or empty without one, and opens it. A file that cannot be
// made is a matter of the disk, not of any file's contents.
Opened CreateAndOpen(const fs::path& file, const fs::path* source) {
    std::string error;
    if (!prefs_connection::CreateFile(file, source, error)) {
        return {nullptr, Failure::Unavailable, error};
    }
    return prefs_connection::OpenFile(file);
}

// Restores the newest backup that passes the check into `file` (which no longer exists) and opens
// it; `restoredFrom` names the backup used. With no good backup at all, `fresh` says so and a fresh
// file is made. A backup that is good but cannot be copied (a full disk) ends the search: that is
// Unavailable, with `restoredFrom` naming the backup, so no fresh file ever hides a good backup.
Opened RestoreNewestGoodBackup(const fs::path& folder, const fs::path& file, fs::path& restoredFrom) {
    for (const prefs_backups::BackupFile& backup : prefs_backups::List(folder / PrefsStore::kBackupFolder)) {
        std::string problem;
        if (!prefs_backups::IsGood(backup.path, problem)) {
            Log::Warning("Stored settings: backup " + backup.path.string() + " is not usable: " + problem);
            continue;
        }
        restoredFrom = backup.path;
        if (!prefs_connection::CreateFile(file, &backup.path, problem)) {
            return {nullptr, Failure::Unavailable, "cannot restore " + backup.path.string() + ": " + problem};
        }
        Opened opened = prefs_connection::OpenFile(file);
        if (opened.failure != Failure::Damaged) {
            return opened;
        }
        // The backup was good a moment ago; drop our copy of it and try the next one.
        Log::Error("Stored settings: the restored " + backup.path.string() + " fails: " + opened.problem);
        restoredFrom.clear();
        std::error_code ec;
        fs::remove(file, ec);
        fs::remove(prefs_recovery::WalFileOf(file), ec);
        fs::remove(prefs_recovery::ShmFileOf(file), ec);
        fs::remove(prefs_recovery::JournalFileOf(file), ec);
    }
    return CreateAndOpen(file, nullptr);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& folder, PrefsStoreOptions options) {
    const fs::path file = folder / kFileName;
    // When nothing on disk can be used safely, the session goes on in memory and the player is told.
    auto inMemory = [&](const std::string& reason, std::unique_ptr<Impl> impl = nullptr) {
        Log::Error("Stored settings: " + reason + "; keeping settings in memory for this session");
        const bool haveCopy = impl != nullptr;
        std::unique_ptr<PrefsStore> store =
            impl ? std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl))) : OpenInMemory();
        if (store) {
            store->impl_->notice = NoticeLeftAsIs(reason, haveCopy);
            if (store->impl_->state != PrefsStoreState::WriteProtected) {
                store->impl_->state = PrefsStoreState::Unavailable;
            }
        }
        return store;
    };

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return inMemory("cannot create the data folder " + folder.string() + ": " + ec.message());
    }
    prefs_connection::RemoveCreateLeftovers(file);
    KeepOrphanJournals(file);

    std::string notice;
    fs::path restoredFrom;
    Opened opened;
    if (fs::exists(fs::symlink_status(file, ec))) {
        opened = prefs_connection::OpenFile(file);
    } else {
        opened = RestoreNewestGoodBackup(folder, file, restoredFrom);
        if (opened.failure == Failure::None && !restoredFrom.empty()) {
            Log::Error("Stored settings: " + file.string() + " was missing; restored the backup " +
                       restoredFrom.string());
            notice = NoticeRestoredMissing(restoredFrom);
        }
    }
    if (opened.failure == Failure::Damaged) {
        Log::Error("Stored settings: " + file.string() + " cannot be read: " + opened.problem);
        std::string error;
        const std::optional<fs::path> kept = prefs_recovery::MoveAside(file, error);
        if (!kept) {
            return inMemory(file.string() + " cannot be read and cannot be moved aside (" + error + ")");
        }
        Log::Error("Stored settings: kept the unreadable file as " + kept->string());
        opened = RestoreNewestGoodBackup(folder, file, restoredFrom);
        if (opened.failure == Failure::None) {
            if (restoredFrom.empty()) {
                Log::Error("Stored settings: no usable backup; starting with fresh settings");
                notice = NoticeFresh(*kept);
            } else {
                Log::Error("Stored settings: restored the backup " + restoredFrom.string());
                notice = NoticeRestored(*kept, restoredFrom);
            }
        }
    }
    switch (opened.failure) {
        case Failure::None:
            break;
        case Failure::ReadOnly:
            return inMemory(opened.problem, std::move(opened.impl));
        case Failure::Busy:
            return inMemory(file.string() + " is locked by another program");
        case Failure::Unavailable:
        case Failure::Damaged: {
            // Left in place: show what it holds (or the backup that could not be restored) if that
            // can be read without writing.
            const bool inPlace = fs::exists(fs::symlink_status(file, ec));
            const fs::path& shown = inPlace ? file : restoredFrom;
            std::unique_ptr<Impl> copy = shown.empty() ? nullptr : prefs_connection::ReadSnapshot(shown);
            // Readable but not writable (a write-protected file or folder): what it holds is shown
            // as it is, like a write-protected file that opens.
            if (copy && inPlace && (opened.accessRefused || RefusesWrites(folder))) {
                copy->state = PrefsStoreState::WriteProtected;
            }
            return inMemory((inPlace ? file.string() + " cannot be used: " : std::string()) + opened.problem,
                            std::move(copy));
        }
    }

    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(opened.impl)));
    store->impl_->notice = std::move(notice);
    if (options.takeBackup) {
        std::string error;
        if (!prefs_backups::Take(store->impl_->db, folder / kBackupFolder, kBackupsKept, error)) {
            Log::Warning("Stored settings: no backup taken this time: " + error);
        }
    }
    return store;
}

}  // namespace engine
