/*
 * Stands in for online services with local storage: analytics go to a rotating file of JSON lines,
 * while leaderboard scores and the permission switch live in the player preferences. Both kinds of
 * analytics line pass through WriteLine, which does nothing when the file did not open, so callers
 * need not check IsReady first.
 */
#include "platform/services/LocalServices.h"

#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::string NowUtc() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The result is 20 characters, as in "2000-01-02T03:04:05Z", so the buffer has room for it and
    // the terminator.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string LeaderboardKey(std::string_view board) { return "leaderboard." + std::string(board); }

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder, int64_t maxFileBytes)
    : path_(dataFolder / kFileName) {
    if (!file_.Open(path_, maxFileBytes)) engine::Log::Warning("Analytics: cannot open " + path_.string());
}

std::string LocalAnalytics::GetStatus() const {
    return file_.IsOpen() ? "ready" : "cannot write " + path_.string();
}

void LocalAnalytics::ConfigureSessions(const engine::AnalyticsSessionSettings& settings) {
    // The settings line is written even when collection is being turned off; only LogEvent looks
    // at this flag.
    collectionEnabled_ = settings.collectionEnabled;
    WriteLine({{"sessionSettings",
                {{"collectionEnabled", settings.collectionEnabled},
                 {"minimumSessionSeconds", settings.minimumSessionSeconds},
                 {"sessionTimeoutSeconds", settings.sessionTimeoutSeconds}}},
               {"time", NowUtc()}});
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    if (!collectionEnabled_) return;
    WriteLine({{"name", name}, {"parameter", parameterName}, {"value", parameterValue}, {"time", NowUtc()}});
}

// The dump has no indentation and JSON escapes line breaks inside strings, so each record stays on
// one line whatever text it holds.
void LocalAnalytics::WriteLine(const nlohmann::json& line) {
    if (!file_.IsOpen()) return;
    // Text from outside (a song title) may not be UTF-8; replace what is not, rather than drop the event.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void LocalLeaderboard::ReportScore(std::string_view board, int64_t score) {
    // The new score replaces the old one even when it is lower. Text keeps the full 64-bit range.
    engine::PlayerPrefs::SetString(LeaderboardKey(board), std::to_string(score));
    engine::PlayerPrefs::Save();
}

int64_t LocalLeaderboard::GetReportedScore(std::string_view board) const {
    std::string text = engine::PlayerPrefs::GetString(LeaderboardKey(board), "0");
    try {
        // Text that is not a number, or is out of range, throws and reads as 0. Parsing stops at
        // the first character that is not a digit, so "12x" reads as 12.
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void LocalSocialNetwork::Initialise() { engine::Log::Info("Social network: none on this platform; nothing to start"); }

// The permission's name plays no part: one switch covers them all, and only the value 1 refuses.
bool LocalStoragePermissions::IsGranted(std::string_view) const {
    return engine::PlayerPrefs::GetInt(kDenySetting, 0) != 1;
}

// Nothing is asked of the player and no state changes; the answer in the log is the one IsGranted
// gives.
void LocalStoragePermissions::Request(std::string_view permission) {
    engine::Log::Info("Storage permission " + std::string(permission) + (IsGranted(permission) ? " granted" : " refused"));
}

}  // namespace platform
