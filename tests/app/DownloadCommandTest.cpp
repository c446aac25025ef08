// `tarvelle download` as a player runs it, against servers on loopback.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/download/DownloadServices.h"
#include "testkit/ChildProcess.h"
#include "testkit/LoopbackServer.h"
#include "testkit/TempFolder.h"

namespace {

const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";
const std::string kSongFile = "openttd_journey.mp3";  // song 1 of content/songs.json

// Reads in binary so sizes and hashes match the bytes on disk. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Song 1's real file from the local bucket, so what the servers serve has the catalogue's size and
// SHA-256.
std::string SongOneBytes() {
    return ReadFile(app::FindSourceFolder() / "bucket" / "Music" / kSongFile);
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overload a folder that does not exist yields no entries instead of
    // throwing, so callers see a missing folder and an empty one alike.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename());
    return names;
}

// Three runs of the same command: a fresh download, a repeat with the song already there, and a
// failure in an empty data folder. Only the data folder differs between the last two, which is
// what sets exit code 0 apart from 1.
TEST(DownloadCommandTest, FetchesASongWithALinePerSongAndSaysWhatFailed) {
    testkit::LoopbackServer server(SongOneBytes());
    testkit::TempFolder data;
    testkit::ChildProcess ok(kTarvelle, {"--data-dir", data.Path().string(), "download", "--song", "1",
                                         "--bucket", server.Url("ok")});
    ok.Pump(std::chrono::seconds(30));
    EXPECT_EQ(ok.ExitCode(), 0) << ok.Err();
    EXPECT_NE(ok.Err().find("song 1 'OpenTTD journey': downloaded"), std::string::npos) << ok.Err();
    EXPECT_EQ(std::filesystem::file_size(data / "GameMusic" / kSongFile), server.Body().size());

    // This bucket answers 404 for the song, so exit code 0 and the id under "present" show that
    // the copy on disk was enough.
    testkit::ChildProcess again(kTarvelle, {"--data-dir", data.Path().string(), "download", "--song", "1",
                                            "--json", "--bucket", server.Url("missing")});
    again.Pump(std::chrono::seconds(30));
    EXPECT_EQ(again.ExitCode(), 0) << again.Err();
    EXPECT_EQ(nlohmann::json::parse(again.Out())["present"], nlohmann::json::array({1}));

    testkit::TempFolder empty;
    testkit::ChildProcess missing(kTarvelle, {"--data-dir", empty.Path().string(), "download", "--song", "1",
                                              "--json", "--bucket", server.Url("missing")});
    missing.Pump(std::chrono::seconds(30));
    EXPECT_EQ(missing.ExitCode(), 1);
    EXPECT_NE(missing.Err().find("song 1 'OpenTTD journey' failed: "), std::string::npos) << missing.Err();
    EXPECT_NE(missing.Err().find("HTTP status 404"), std::string::npos) << missing.Err();
    EXPECT_EQ(nlohmann::json::parse(missing.Out())["failed"][0]["id"], 1);
    // A failed download must leave nothing behind, neither the song nor a partial file.
    EXPECT_TRUE(Names(empty / "GameMusic").empty());
}

// Bad usage exits with 2, unlike the 1 of a download that was tried and failed. The cases are no
// song selection, an id outside the catalogue and a bucket address that is not HTTP.
TEST(DownloadCommandTest, RefusesBadUsage) {
    testkit::TempFolder data;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"download"},
             {"download", "--song", "999999"},
             {"download", "--all", "--bucket", "ftp://127.0.0.1/b"},
         }) {
        std::vector<std::string> full = {"--data-dir", data.Path().string()};
        full.insert(full.end(), args.begin(), args.end());
        testkit::ChildProcess child(kTarvelle, full);
        child.Pump(std::chrono::seconds(30));
        EXPECT_EQ(child.ExitCode(), 2) << child.Err();
        EXPECT_NE(child.Err().find("tarvelle: "), std::string::npos);
    }
}

// The process dies in the middle of a transfer: what it leaves must not count as the song, and the
// next run clears it away and fetches the song.
TEST(DownloadCommandTest, KillingADownloadMidwayLeavesNoSong) {
    testkit::LoopbackServer server(SongOneBytes());
    testkit::TempFolder data;
    {
        testkit::ChildProcess child(kTarvelle, {"--data-dir", data.Path().string(), "download", "--song", "1",
                                                "--bucket", server.Url("stall")});
        // Waits until the server reports a stalled transfer, polling every 10 ms for at most 20 s,
        // so the kill lands during the transfer and not before the request.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server.Stalls() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Ends the test here if the deadline passed without a stall, since a kill would then prove
        // nothing about a partial file.
        ASSERT_GT(server.Stalls(), 0);
        // Gives the child time to write out what it has received before it is killed.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up and the partial file
        // stays as it was.
        child.Kill(SIGKILL);
        // The child must be gone before the folder is listed, or the listing could race with its
        // last writes.
        child.Wait();
    }
    const std::vector<std::string> left = Names(data / "GameMusic");
    ASSERT_EQ(left.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // result of 0 means the name begins with the partial-file marker.
    EXPECT_EQ(left[0].rfind(".tarvelle-part-", 0), 0u) << left[0];

    testkit::ChildProcess next(kTarvelle, {"--data-dir", data.Path().string(), "download", "--song", "1",
                                           "--bucket", server.Url("ok")});
    next.Pump(std::chrono::seconds(30));
    EXPECT_EQ(next.ExitCode(), 0) << next.Err();
    // Comparing the whole listing checks two things at once: the song has its final name and the
    // partial file is gone.
    EXPECT_EQ(Names(data / "GameMusic"), std::vector<std::string>{kSongFile});
}

// --verify reads every song file present against the catalogue and says which are good and which
// bad; a bad one makes the exit code 1 and the next download fetches it again. A server that serves
// other bytes under the song's name is refused.
TEST(DownloadCommandTest, VerifyTellsGoodFilesFromBadOnesAndABadOneIsFetchedAgain) {
    testkit::LoopbackServer server(SongOneBytes());
    testkit::LoopbackServer foreign;  // its own pattern, not the song
    testkit::TempFolder data;
    // Runs one command on the shared data folder, so each step sees the files the step before
    // left. The child is returned by pointer so that its exit code and output can still be read
    // afterwards.
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.Path().string()});
        auto child = std::make_unique<testkit::ChildProcess>(kTarvelle, args);
        child->Pump(std::chrono::seconds(30));
        return child;
    };
    auto refused = run({"download", "--song", "1", "--bucket", foreign.Url("ok")});
    EXPECT_EQ(refused->ExitCode(), 1);
    EXPECT_NE(refused->Err().find("were expected"), std::string::npos) << refused->Err();
    // The refused bytes must not stay under any name, or the verify steps below would start from a
    // folder that is not empty.
    EXPECT_TRUE(Names(data / "GameMusic").empty());

    ASSERT_EQ(run({"download", "--song", "1", "--bucket", server.Url("ok")})->ExitCode(), 0);
    auto good = run({"download", "--verify"});
    EXPECT_EQ(good->ExitCode(), 0) << good->Err();
    EXPECT_NE(good->Out().find("song 1 'OpenTTD journey': good"), std::string::npos) << good->Out();

    std::string damaged = SongOneBytes();
    // Changes one byte in the middle and keeps the length, so a size check alone would pass and
    // only the hash can tell. XOR with a nonzero value always alters the byte: 0x00 becomes 0x5A.
    damaged[damaged.size() / 2] ^= 0x5A;
    // The temporary stream closes at the end of this statement, so the damaged file is complete on
    // disk before the next run reads it.
    std::ofstream(data / "GameMusic" / kSongFile, std::ios::binary | std::ios::trunc) << damaged;
    auto bad = run({"download", "--verify", "--json"});
    EXPECT_EQ(bad->ExitCode(), 1);
    const nlohmann::json report = nlohmann::json::parse(bad->Out());
    // Asserted before the indexing below, which needs an entry at position 0.
    ASSERT_EQ(report["bad"].size(), 1u) << bad->Out();
    EXPECT_EQ(report["bad"][0]["id"], 1);
    EXPECT_NE(report["bad"][0]["error"].get<std::string>().find("SHA-256"), std::string::npos);
    // Song 1 is the only file in the folder, so once it is bad the good list has to be empty.
    EXPECT_EQ(report["good"], nlohmann::json::array());

    auto again = run({"download", "--song", "1", "--json", "--bucket", server.Url("ok")});
    EXPECT_EQ(again->ExitCode(), 0) << again->Err();
    // The id is under "downloaded", not "present" as for an intact file: the damaged copy did not
    // count as the song.
    EXPECT_EQ(nlohmann::json::parse(again->Out())["downloaded"], nlohmann::json::array({1}));
    EXPECT_EQ(ReadFile(data / "GameMusic" / kSongFile), SongOneBytes());
    EXPECT_EQ(run({"download", "--verify", "--song", "1"})->ExitCode(), 0);
}

}  // namespace
