/*
 * Writes a file under a temporary name and gives it the real one at the end. Create opens it
 * beside the target, Write appends, and Commit flushes, closes and renames. Discard undoes
 * whatever is left, whether called by a failed Commit or by the destructor.
 * RemoveStalePartialFiles finds leftovers by their name prefix.
 */
#include "platform/net/PartialFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " '" + path.string() + "': " + std::strerror(error);
}

// Flushing a file does not cover its directory entry, so a rename needs the folder flushed as
// well.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

std::unique_ptr<PartialFile> PartialFile::Create(const std::filesystem::path& target, std::string& error) {
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder '" + folder.string() + "': " + ec.message();
        return nullptr;
    }
    // The file sits in the target's own folder because rename cannot cross file systems. mkostemp
    // replaces the X's in place, so `pattern` then holds the real name.
    std::string pattern = (folder / (std::string(kPrefix) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot make a temporary file in", folder, errno);
        return nullptr;
    }
    // mkostemp makes the file private; a finished song is an ordinary file.
    ::fchmod(fd, 0644);
    return std::unique_ptr<PartialFile>(new PartialFile(fd, pattern, target));
}

PartialFile::~PartialFile() {
    if (!committed_)
        Discard();
}

bool PartialFile::Write(const char* data, size_t size) {
    while (size > 0) {
        // write may take only part of the data: if 4096 of 10000 bytes are taken, the loop goes on
        // with the other 5904.
        const ssize_t done = ::write(fd_, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            error_ = Describe("cannot write", temporary_, errno);
            return false;
        }
        data += done;
        size -= static_cast<size_t>(done);
        written_ += done;
    }
    return true;
}

bool PartialFile::Commit() {
    // Must precede the rename, or a crash could leave the target's name on incomplete data.
    if (::fsync(fd_) != 0) {
        error_ = Describe("cannot flush", temporary_, errno);
        Discard();
        return false;
    }
    const int fd = fd_;
    // Cleared before closing so that Discard cannot close the same descriptor number a second
    // time.
    fd_ = -1;
    if (::close(fd) != 0) {
        error_ = Describe("cannot close", temporary_, errno);
        Discard();
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error_ = Describe("cannot move the download to", target_, errno);
        Discard();
        return false;
    }
    committed_ = true;
    SyncFolder(target_.parent_path());  // the data is safe already; this keeps the name across a crash
    return true;
}

// Clears what it releases, so the destructor can call it again after a failed Commit.
void PartialFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

int RemoveStalePartialFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    // The error_code forms do not throw for file system errors; a missing folder ends the loop at
    // once and gives 0.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Searching back from position 0 matches only at the start of the name.
        if (name.rfind(PartialFile::kPrefix, 0) != 0)
            continue;
        std::error_code ignored;
        if (std::filesystem::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

}  // namespace platform
