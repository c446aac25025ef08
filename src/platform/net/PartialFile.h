#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A download being written in place of `target`: a temporary file in the target's folder, under a
// name no song has, that takes the target's name only once it is complete and on disk. So a transfer
// that fails, is cancelled or is killed midway never leaves a file under the target's name.
// Used by one thread at a time.
class PartialFile {
public:
    // Makes the temporary file (and the target's folder, if missing). nullptr with a reason in
    // `error` when it cannot.
    static std::unique_ptr<PartialFile> Create(const std::filesystem::path& target, std::string& error);
    ~PartialFile();  // removes the temporary file unless it was committed
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // Appends bytes; false (with GetError) when the disk refuses them.
    bool Write(const char* data, size_t size);
    int64_t GetBytesWritten() const { return written_; }
    const std::string& GetError() const { return error_; }

    // Flushes the data to disk, renames the file to the target (replacing any file there) and
    // flushes the folder, so the name survives a crash. False with GetError on failure; the
    // temporary file is removed then.
    bool Commit();

    // Interrupted transfers leave files named with this prefix; nothing else in the folder has it.
    static constexpr std::string_view kPrefix = ".tarvelle-part-";

private:
    PartialFile(int fd, std::filesystem::path temporary, std::filesystem::path target)
        : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}
    void Discard();

    int fd_ = -1;
    std::filesystem::path temporary_;
    std::filesystem::path target_;
    int64_t written_ = 0;
    std::string error_;
    bool committed_ = false;
};

// Removes from `folder` the temporary files that interrupted transfers left behind (a process
// killed midway); returns how many. Only for a folder no transfer is writing into now.
int RemoveStalePartialFiles(const std::filesystem::path& folder);

}  // namespace platform
