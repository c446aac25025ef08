#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's log: every line goes to standard error and, once a file is opened, to that file as well.
// Safe to call from any thread; lines are never interleaved.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // A log file past this size is renamed to "<name>.1" (replacing the one before) and begun
    // again: the log keeps at most twice this on disk, however long the game runs.
    static constexpr int64_t kMaxFileBytes = int64_t{4} << 20;

    // Appends to `file` from now on (its folder is created). Returns false if it cannot be opened;
    // logging to standard error goes on regardless.
    static bool OpenFile(const std::filesystem::path& file, int64_t maxBytes = kMaxFileBytes);
    static void CloseFile();

    // Quiet mode drops Info lines from standard error (command-line tools that print JSON use it);
    // the file still gets every line.
    static void SetQuiet(bool quiet);

    // Tests can watch what was logged: the last line written, and how many lines of each level.
    static std::string LastLine();
    static int Count(LogLevel level);
    static void ResetCounts();
};

}  // namespace engine
