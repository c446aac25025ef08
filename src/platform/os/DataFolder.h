#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where the data folder is, from what the environment says. Pure, so the rules can be tested.
struct DataFolderSources {
    std::string dataDirOption;  // --data-dir, empty when not given
    std::string xdgDataHome;    // $XDG_DATA_HOME, empty when unset
    std::string home;           // $HOME, else the account's home folder; empty when neither is known
};

// --data-dir when given (made absolute against the working folder), else $XDG_DATA_HOME/tarvelle
// (only an absolute path counts), else <home>/.local/share/tarvelle; nullopt when none is known.
std::optional<std::filesystem::path> ChooseDataFolder(const DataFolderSources& sources);

// ChooseDataFolder on this process's environment.
std::optional<std::filesystem::path> ResolveDataFolder(std::string_view dataDirOption);

// An advisory lock (flock) on <folder>/tarvelle.lock that keeps a second Tarvelle process off the
// same data folder, so two writers never share its files. Held until destroyed; the kernel drops it
// when the process ends, however it ends. Not inherited by child processes.
class DataFolderLock {
public:
    // Creates `folder` if needed and takes the lock. On refusal returns nullopt with a one-line
    // reason in `error` (another process holds it, naming its pid when known; or the folder or lock
    // file cannot be made).
    //
    // `onlyReading`: a folder this process may not write to is still locked through a lock file
    // opened read-only, and one without a lock file, where none can be made, needs none (no other
    // Tarvelle process could have written there either).
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error,
                                                 bool onlyReading = false);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    static constexpr std::string_view kLockFileName = "tarvelle.lock";

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
