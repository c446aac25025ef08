#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// A text file that lines are appended to and that never grows past a size: when a line would take it
// past `maxBytes`, the file is renamed to "<name>.1" (replacing the one before) and a new one is
// begun, so the two together hold at most twice `maxBytes` and the newest lines are always kept.
// Every append is flushed at once, so a crash loses nothing written. Not thread-safe.
class RotatingFile {
public:
    // Appends to `file` (its folder is created). False when it cannot be opened.
    bool Open(const std::filesystem::path& file, int64_t maxBytes);
    void Close();
    bool IsOpen() const { return out_.is_open(); }
    const std::filesystem::path& GetPath() const { return path_; }

    // Appends `text` (whole lines, newline included) and flushes.
    void Append(std::string_view text);

    // The name of the older file beside `file`.
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

private:
    void Rotate();

    std::ofstream out_;
    std::filesystem::path path_;
    int64_t size_ = 0;
    int64_t maxBytes_ = 0;
};

}  // namespace engine
