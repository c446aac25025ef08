#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefsType { Int, String };

// A stored value as List reports it. std::monostate marks a value of a kind the store never writes
// (a real, a blob, a null, a whole number beyond 32 bits) that another program put there.
using PrefsValue = std::variant<std::monostate, int32_t, std::string>;

struct PrefsEntry {
    std::string key;
    PrefsValue value;
};

// Where a store's values live.
enum class PrefsStoreState {
    OnDisk,          // settings.db, written as changes are saved
    InMemory,        // asked for: a store that never had a file
    WriteProtected,  // a copy in memory of a file that can be read but not written
    Unavailable,     // the file is left as it is (full disk, I/O error, refused permission, locked);
                     // the session runs on a copy of it when one could be read, else on empty values
};

struct PrefsStoreOptions {
    // Take a rotating backup when opening. The game does; tools that only look do not, so looking
    // never rotates a good copy out.
    bool takeBackup = true;
};

// The stored settings: 32-bit whole numbers and strings by key, in <data folder>/settings.db (SQLite,
// WAL journal, synchronous=NORMAL).
//
// Every Set and Delete goes to the database at once, inside a transaction that the first change
// opens; Save commits it. Once Save has returned true the values are in the WAL file, so they survive
// the process being killed at any moment; changes not yet saved are lost with the process, and all
// of them or none come back (the destructor saves). Reads see unsaved changes.
//
// A Save that fails (a full disk) loses nothing: the changes stay in memory, reads still see them,
// and every later Save writes them all again in one transaction until one succeeds.
//
// Main thread only. One store per data folder: whoever opens it holds the folder's lock.
class PrefsStore {
public:
    static constexpr std::string_view kFileName = "settings.db";
    static constexpr std::string_view kBackupFolder = "backups";
    static constexpr int kBackupsKept = 3;

    // Opens the settings of `folder`, creating the folder and the file as needed. Never fails and
    // never throws. Only a file that is corrupt or not a database (SQLite's verdict, or the integrity
    // check's) is damage: it is renamed beside itself (kept, never overwritten), the newest backup
    // that passes an integrity check is restored, or a fresh store is started when none does. A
    // missing file with backups beside it is restored from the newest good one. A full disk, an I/O
    // error or a refused permission is not damage: the file is left as it is and the session runs
    // in memory (state Unavailable). Each of these is logged and GetPendingNotice tells the player.
    // nullptr only if SQLite cannot open even a database in memory.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& folder,
                                            PrefsStoreOptions options = {});
    // A store that lives in memory only (nullptr if SQLite cannot open one).
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // `defaultValue` when the key is absent, or (logged) when it holds a value of another type.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // The type of the value under `key`; nullopt when it is absent or of a kind the store never writes.
    std::optional<PrefsType> GetStoredType(std::string_view key) const;
    // Every stored value, by key in byte order.
    std::vector<PrefsEntry> List() const;

    // False (and logged) when the database refused the change.
    bool SetInt(std::string_view key, int32_t value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Commits every change since the last Save. True when there was nothing to commit.
    bool Save();

    // Saves, then writes a backup of what is saved into the backup folder (rotating out all but the
    // newest kBackupsKept), as opening does. False, with the reason, for a store that is not on disk
    // or whose changes cannot be saved now, and when the copy cannot be written.
    bool TakeBackup(std::string& error);

    // True when changes are waiting in memory because saving them failed; Save tries again.
    bool HasUnsavedChanges() const;
    // Why the last Save failed (SQLite's message and the system's); empty once one succeeds.
    const std::string& GetSaveProblem() const;

    // The database file; empty for a store in memory.
    const std::filesystem::path& GetFile() const;
    bool IsInMemory() const;
    PrefsStoreState GetState() const;

    // What the player should be told about the settings, when opening had to recover them or could
    // not keep them on disk; empty otherwise. It stays until cleared.
    const std::string& GetPendingNotice() const;
    void ClearPendingNotice();

    struct Impl;

private:
    explicit PrefsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
