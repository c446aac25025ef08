#pragma once
#include "engine/services/Services.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "engine/RotatingFile.h"

namespace platform {

// Analytics kept on the machine: each event is one JSON line {"name", "parameter", "value", "time"}
// appended to analytics.jsonl in the data folder, flushed at once so a crash loses nothing logged.
// Past kMaxFileBytes the file becomes analytics.jsonl.1 (replacing the one before) and a new one is
// begun, so the events of years of play take at most twice that.
// The session settings are a line of their own, {"sessionSettings": {...}, "time"}, so a reader
// knows how the sessions after it are to be counted; no events are kept while collection is off.
class LocalAnalytics final : public engine::AnalyticsService {
public:
    static constexpr int64_t kMaxFileBytes = int64_t{4} << 20;

    explicit LocalAnalytics(const std::filesystem::path& dataFolder, int64_t maxFileBytes = kMaxFileBytes);
    void ConfigureSessions(const engine::AnalyticsSessionSettings& settings) override;
    bool IsReady() const override { return file_.IsOpen(); }
    std::string GetStatus() const override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    void WriteLine(const nlohmann::json& line);

    std::filesystem::path path_;
    engine::RotatingFile file_;
    bool collectionEnabled_ = true;
};

// A leaderboard on the machine: the last reported total of each board, in the stored settings under
// "leaderboard." followed by the board's name.
class LocalLeaderboard final : public engine::LeaderboardService {
public:
    bool IsReady() const override { return true; }
    void ReportScore(std::string_view board, int64_t score) override;
    int64_t GetReportedScore(std::string_view board) const override;
};

// There is no social network on the desktop: starting it only says so in the log.
class LocalSocialNetwork final : public engine::SocialNetworkService {
public:
    void Initialise() override;
};

// Desktop programs need no permission to use the player's files. The setting
// "storagepermissiondenied" set to 1 makes every request refused, so the refusal flow can be tried.
class LocalStoragePermissions final : public engine::StoragePermissionService {
public:
    bool IsGranted(std::string_view permission) const override;
    void Request(std::string_view permission) override;

    static constexpr const char* kDenySetting = "storagepermissiondenied";
};

}  // namespace platform
