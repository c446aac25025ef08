/*
 * Appends text to a file while tracking its size in memory, and moves the full file aside when the
 * next append would pass the limit. Open must come first: until it succeeds, Append silently does
 * nothing.
 */
#include "engine/RotatingFile.h"

#include <system_error>

namespace engine {

std::filesystem::path RotatingFile::OlderFile(const std::filesystem::path& file) {
    return file.string() + ".1";
}

bool RotatingFile::Open(const std::filesystem::path& file, int64_t maxBytes) {
    Close();
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    path_ = file;
    maxBytes_ = maxBytes;
    // Bytes left by an earlier run count towards the limit; a missing file sets the error code and
    // counts as 0.
    const auto size = std::filesystem::file_size(file, ec);
    size_ = ec ? 0 : static_cast<int64_t>(size);
    out_.clear();
    out_.open(file, std::ios::app | std::ios::binary);
    if (out_.is_open() && size_ >= maxBytes_)
        Rotate();  // a file left over that is full already
    return out_.is_open();
}

void RotatingFile::Close() {
    out_.close();
}

void RotatingFile::Append(std::string_view text) {
    if (!out_.is_open())
        return;
    const auto bytes = static_cast<int64_t>(text.size());
    // With a limit of 100 and 90 written, 10 more bytes fit and 11 rotate. An empty file takes
    // even an oversized text.
    if (size_ > 0 && size_ + bytes > maxBytes_)
        Rotate();
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    size_ += bytes;
}

void RotatingFile::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(path_, OlderFile(path_), ec);
    // Should the rename fail, the file is begun again rather than left to grow.
    out_.clear();
    out_.open(path_, ec ? std::ios::trunc | std::ios::binary : std::ios::app | std::ios::binary);
    size_ = 0;
}

}  // namespace engine
