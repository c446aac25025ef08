/*
 * Tests the services that do their work on the local machine: an event recorder writing JSON
 * lines, the size limit it shares with the log, a score board and a storage permission driven by a
 * preference. The file tests write through the real classes into a temporary folder, then read the
 * result back from disk and parse it, so a half-written line fails the test. The fixture puts an
 * in-memory store behind PlayerPrefs, which lets the permission test change its setting without
 * touching stored preferences.
 */
#include "engine/Log.h"
#include "engine/RotatingFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/LocalServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "testkit/TempFolder.h"

namespace {

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override { previous = engine::PlayerPrefs::SetStore(store.get()); }
    void TearDown() override { engine::PlayerPrefs::SetStore(previous); }

    // The initialiser runs when the fixture is built, so the store exists before SetUp hands out
    // its raw pointer, and it lives until after TearDown has taken that pointer back.
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
};

TEST_F(LocalServicesTest, AnalyticsAppendsOneJsonLinePerEventEvenForBadText) {
    testkit::TempFolder data;
    {
        platform::LocalAnalytics analytics(data.Path());
        ASSERT_TRUE(analytics.IsReady());
        analytics.LogEvent("EventLogin", "EventLogin", "EventLogin");
        // A lone 0xE9 byte is not valid UTF-8, and by default nlohmann::json throws when asked to
        // write such text. The event must still give a line that parses.
        analytics.LogEvent("END_:Caf\xe9", "END_:Caf\xe9", "x");  // ISO-8859-1 title from a tag
    }
    // The first recorder is gone by now, so this one opens an existing file and has to append to
    // it: its event is expected as the third line.
    platform::LocalAnalytics reopened(data.Path());
    reopened.LogEvent("third", "p", "v");

    std::ifstream file(data / platform::LocalAnalytics::kFileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "EventLogin");
    EXPECT_EQ(lines[0]["parameter"], "EventLogin");
    EXPECT_EQ(lines[0]["value"], "EventLogin");
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 20u);  // 2026-12-23T07:40:00Z
    EXPECT_EQ(lines[2]["name"], "third");
}

// A missing file gives an empty list, not an error, so callers check for emptiness before they use
// back().
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// However long the game runs, the log and the analytics file keep at most twice their size on disk:
// past it the file becomes <name>.1 and a new one begins, whole lines in each and the newest kept.
// Reopening a full file rotates it too.
TEST_F(LocalServicesTest, TheLogAndTheAnalyticsFileRotateAtTheirSize) {
    testkit::TempFolder data;
    constexpr int64_t kCap = 16 * 1024;
    const std::filesystem::path log = data / "logs" / "tarvelle.log";
    const std::filesystem::path analytics = data / platform::LocalAnalytics::kFileName;
    // The second run opens the files the first one left, so the limit must also hold across a
    // restart. The run number in each line tells the two apart.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(engine::Log::OpenFile(log, kCap));
        platform::LocalAnalytics events(data.Path(), kCap);
        for (int i = 0; i < 3000; ++i) {
            engine::Log::Info("line " + std::to_string(run) + "." + std::to_string(i));
            events.LogEvent("play", "n", std::to_string(run) + "." + std::to_string(i));
        }
        engine::Log::CloseFile();
        for (const std::filesystem::path& file : {log, analytics}) {
            SCOPED_TRACE(file.filename().string());
            const std::filesystem::path older = engine::RotatingFile::OlderFile(file);
            EXPECT_LE(std::filesystem::file_size(file), static_cast<uintmax_t>(kCap));
            EXPECT_LE(std::filesystem::file_size(older), static_cast<uintmax_t>(kCap));
            const std::vector<std::string> lines = Lines(file);
            ASSERT_FALSE(lines.empty());
            // The last line written must be in the current file, not in the older one, even if it
            // came just after a rotation.
            EXPECT_NE(lines.back().find(std::to_string(run) + ".2999"), std::string::npos) << lines.back();
            const std::vector<std::string> before = Lines(older);
            ASSERT_FALSE(before.empty());
            if (file == analytics) {
                // Parsing shows that the rotation fell between two events and cut none in half.
                // The log is plain text, so only the analytics file can be checked this way.
                for (const std::string& line : before) EXPECT_NO_THROW((void)nlohmann::json::parse(line)) << line;
            }
        }
    }
}

TEST_F(LocalServicesTest, AnalyticsKeepsTheSessionSettingsAndNoEventsWhileCollectionIsOff) {
    testkit::TempFolder data;
    platform::LocalAnalytics analytics(data.Path());
    analytics.ConfigureSessions({.collectionEnabled = false});
    analytics.LogEvent("dropped", "dropped", "dropped");
    analytics.ConfigureSessions({.collectionEnabled = true, .minimumSessionSeconds = 10, .sessionTimeoutSeconds = 1800});
    analytics.LogEvent("kept", "kept", "kept");

    // The recorder is still open here, so its lines must have reached the file without waiting for
    // its destructor.
    std::ifstream file(data / platform::LocalAnalytics::kFileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    // Each ConfigureSessions call writes a line of its own, even the one that turns collection
    // off: two settings lines and the kept event make three.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["sessionSettings"]["collectionEnabled"], false);
    // The whole object is compared, so an extra or missing setting would fail too.
    EXPECT_EQ(lines[1]["sessionSettings"],
              (nlohmann::json{{"collectionEnabled", true}, {"minimumSessionSeconds", 10.0}, {"sessionTimeoutSeconds", 1800.0}}));
    EXPECT_EQ(lines[2]["name"], "kept");
}

TEST_F(LocalServicesTest, LeaderboardKeepsTheLastReportAndPermissionsFollowTheSetting) {
    platform::LocalLeaderboard board;
    EXPECT_EQ(board.GetReportedScore("High Score"), 0);
    board.ReportScore("High Score", 3000000000LL);  // beyond 32 bits: totals grow large
    EXPECT_EQ(board.GetReportedScore("High Score"), 3000000000LL);

    platform::LocalStoragePermissions permissions;
    EXPECT_TRUE(permissions.IsGranted("android.permission.READ_EXTERNAL_STORAGE"));
    // The permissions object already exists when the setting changes, so a value read once at
    // construction would not do. Requesting must not override the denial either.
    store->SetInt(platform::LocalStoragePermissions::kDenySetting, 1);
    permissions.Request("android.permission.READ_EXTERNAL_STORAGE");
    EXPECT_FALSE(permissions.IsGranted("android.permission.READ_EXTERNAL_STORAGE"));
}

}  // namespace
