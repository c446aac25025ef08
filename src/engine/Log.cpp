/*
 * Sends each log line to standard error and, while a file is open, to a RotatingFile, and keeps
 * counts and the last line for queries. Every public function here fetches the same LogState and
 * holds its mutex while touching it, which lets the RotatingFile, not thread-safe itself, be used
 * from any thread. That mutex is not recursive, so nothing called while it is held may log.
 */
#include "engine/Log.h"

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "engine/RotatingFile.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    RotatingFile file;
    bool quiet = false;
    std::string lastLine;
    // Indexed by the LogLevel value, Info 0 to Error 2, so a further level needs a larger array.
    std::array<int, 3> counts{};
};

// Built on first use, so a log call from another static object's constructor finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::string line = std::string(LevelName(level)) + ": " + std::string(message);
    std::lock_guard lock(state.mutex);
    // Counted before the quiet check, so an Info line kept off standard error still counts.
    ++state.counts[static_cast<size_t>(level)];
    if (!state.quiet || level != LogLevel::Info) {
        std::cerr << line << '\n';
    }
    if (state.file.IsOpen())
        state.file.Append(Timestamp() + ' ' + line + '\n');
    // Moved from only here, after both outputs have read the line.
    state.lastLine = std::move(line);
}

bool Log::OpenFile(const std::filesystem::path& file, int64_t maxBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.file.Open(file, maxBytes);
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.Close();
}

void Log::SetQuiet(bool quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.quiet = quiet;
}

std::string Log::LastLine() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.lastLine;
}

int Log::Count(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.counts[static_cast<size_t>(level)];
}

void Log::ResetCounts() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.counts = {};
    state.lastLine.clear();
}

}  // namespace engine
