/*
 * Decides which folder holds the program's data and keeps a second process out of it.
 * ResolveDataFolder gathers the option, the environment and the account's home and leaves the
 * choice to ChooseDataFolder. DataFolderLock::Acquire makes the folder it is given and takes a
 * flock on a file inside; the object it returns owns the descriptor, and closing that ends the
 * lock.
 */
#include "platform/os/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

std::optional<fs::path> ChooseDataFolder(const DataFolderSources& sources) {
    if (!sources.dataDirOption.empty()) {
        std::error_code ec;
        const fs::path absolute = fs::absolute(sources.dataDirOption, ec);
        // When the working folder cannot be read the option is used as typed, rather than falling
        // through to a folder the user did not ask for.
        return ec ? fs::path(sources.dataDirOption) : absolute.lexically_normal();
    }
    // The base-directory convention ignores a relative $XDG_DATA_HOME as invalid.
    if (!sources.xdgDataHome.empty() && fs::path(sources.xdgDataHome).is_absolute()) {
        return fs::path(sources.xdgDataHome) / "tarvelle";
    }
    if (!sources.home.empty()) {
        return fs::path(sources.home) / ".local" / "share" / "tarvelle";
    }
    return std::nullopt;
}

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        // pw_dir points into the local buffer, so it must be copied into the returned string here.
        return found->pw_dir;
    }
    return "";
}

}  // namespace

std::optional<fs::path> ResolveDataFolder(std::string_view dataDirOption) {
    DataFolderSources sources{std::string(dataDirOption), Environment("XDG_DATA_HOME"), Environment("HOME")};
    // An empty $HOME counts as unset, and only then is the password database asked.
    if (sources.home.empty()) {
        sources.home = AccountHome();
    }
    return ChooseDataFolder(sources);
}

std::optional<DataFolderLock> DataFolderLock::Acquire(const fs::path& folder, std::string& error,
                                                     bool onlyReading) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A reader can go on after this error as long as the folder is already there.
    if (ec && !(onlyReading && fs::is_directory(folder))) {
        error = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    const fs::path lockFile = folder / kLockFileName;
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool refused = fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
    if (onlyReading && refused) {
        // flock works on a read-only descriptor too, so a reader without write access still
        // excludes other processes.
        fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // A descriptor of -1 stands for "nothing to lock": the caller gets a valid object, and
            // its destructor closes nothing.
            return DataFolderLock(-1);
        }
    }
    if (fd < 0) {
        error = "cannot open " + lockFile.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // process to end.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            char pid[32] = {};
            // Reads at most 31 bytes. The file can be empty if the holder has not written its pid
            // yet, and the message then leaves the pid out.
            const ssize_t length = pread(fd, pid, sizeof pid - 1, 0);
            std::string holder = length > 0 ? std::string(pid, static_cast<size_t>(length)) : "";
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
            error = "the data folder " + folder.string() + " is in use by another Tarvelle process" +
                    (holder.empty() ? "" : " (pid " + holder + ")") + "; close it first";
        } else {
            error = "cannot lock " + lockFile.string() + ": " + std::strerror(code);
        }
        close(fd);
        return std::nullopt;
    }
    // The holder's pid, for the message a refused process shows; the lock itself is what counts.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Written only once the lock is held, so a refused process never overwrites the holder's pid.
    // Truncating comes first because a shorter pid would leave old digits behind: "99" over
    // "12345" would read "99", then "45" on the next line.
    if (!(onlyReading && refused) && (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0)) {
        // Without the pid the lock still works; the refusal message just cannot name the holder.
    }
    return DataFolderLock(fd);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

// The lock file itself stays on disk: if it were removed, a process could lock a new file of that
// name while another still held the old one.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace platform
