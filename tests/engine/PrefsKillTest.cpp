// A value whose save has returned survives the process being killed at any moment: a child writes
// and saves in a loop and is killed with SIGKILL at random moments, round after round, on the same
// data folder; then the file must pass the integrity check and hold everything reported saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

using namespace std::chrono_literals;

const std::string kWriter = TARVELLE_TEST_BINARY_DIR "/tests/prefs_writer";

// Every row of settings.db, read by a connection of its own.
std::map<std::string, std::string> ReadAll(const std::filesystem::path& db, std::string& integrity) {
    sqlite3* handle = nullptr;
    std::map<std::string, std::string> rows;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        integrity = "cannot open";
        sqlite3_close(handle);
        return rows;
    }
    auto collect = [](void* out, int, char** values, char**) {
        (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] = values[1] ? values[1] : "NULL";
        return 0;
    };
    auto first = [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    sqlite3_exec(handle, "PRAGMA integrity_check", first, &integrity, nullptr);
    sqlite3_exec(handle, "SELECT key, value FROM prefs", collect, &rows, nullptr);
    sqlite3_close(handle);
    return rows;
}

TEST(PrefsKill, SavedValuesSurviveSigkillAtRandomMoments) {
    testkit::TempFolder folder;
    const unsigned seed = 20261223;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 150);
    std::set<int64_t> reported;

    constexpr int kRounds = 12;
    constexpr size_t kBytesOfFirstSaves = 20 * 8;  // about 20 reported rounds of "1000012\n"
    for (int run = 0; run < kRounds; ++run) {
        const int64_t first = int64_t{run} * 1'000'000;
        testkit::ChildProcess writer(kWriter, {folder.Path().string(), std::to_string(first)});
        ASSERT_TRUE(writer.IsRunning()) << kWriter;
        // Some runs are killed while opening (lock, check, backup), most while writing.
        const bool whileOpening = run % 4 == 0;
        const auto delay = std::chrono::milliseconds(whileOpening ? delayMs(random) / 10 : delayMs(random));
        // A writing run first waits for its first saves, however slow the machine (sanitizers, a
        // loaded CI host), then runs on for a random while.
        if (!whileOpening) writer.Pump(std::chrono::seconds(20), /*enough=*/kBytesOfFirstSaves);
        writer.Pump(delay);
        writer.Kill(SIGKILL);
        const int status = writer.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "run " << run << " seed " << seed << " ended on its own: " << writer.Err();

        // Only complete lines count: a round whose line was cut short may not have been reported.
        std::istringstream lines(writer.Out());
        std::string line;
        while (std::getline(lines, line)) {
            if (!lines.eof())
                reported.insert(std::stoll(line));
        }
    }
    ASSERT_GT(reported.size(), 100u) << "the writer barely ran; the test shows nothing";

    std::string integrity;
    const std::map<std::string, std::string> rows = ReadAll(folder / "settings.db", integrity);
    EXPECT_EQ(integrity, "ok");
    int missing = 0;
    for (const int64_t round : reported) {
        const std::string id = std::to_string(round);
        const auto n = rows.find("n" + id);
        const auto s = rows.find("s" + id);
        missing += (n == rows.end() || n->second != id || s == rows.end() || s->second != "value " + id);
        if (round % 7 == 0 && reported.count(round - 7)) {
            EXPECT_EQ(rows.count("d" + std::to_string(round - 7)), 0u) << round;
        }
    }
    EXPECT_EQ(missing, 0) << "of " << reported.size() << " rounds reported saved (seed " << seed << ")";
    // Later runs count from higher rounds, so the overwritten value is at least the last one reported.
    ASSERT_EQ(rows.count("last"), 1u);
    EXPECT_GE(std::stoll(rows.at("last")), *reported.rbegin());

    // Each round is one transaction: no round is half there, reported or not.
    for (const auto& [key, value] : rows) {
        if (key.starts_with("n")) {
            EXPECT_EQ(rows.count("s" + key.substr(1)), 1u) << key;
        }
    }
    // Nothing was ever taken for damaged.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
}

}  // namespace
