// The cloud store over libcurl against servers on loopback that the tests start themselves.
#include "platform/net/CurlCloudStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/net/PartialFile.h"
#include "platform/net/Sha256.h"
#include "testkit/LoopbackServer.h"
#include "testkit/TempFolder.h"

namespace {

using engine::StorageReference;
using engine::TransferState;
using testkit::LoopbackServer;

// Short limits, so a stall or a dead port is told within a second or two. libcurl averages the
// speed over its last few seconds, so the limit sits well above the stalling server's first 4 KiB
// per second, or those bytes would keep the average up for that long.
platform::CurlStorageOptions QuickOptions(std::string bucket) {
    return {.bucket = std::move(bucket),
            .connectTimeoutMs = 2000,
            .lowSpeedLimitBytes = 64 * 1024,
            .lowSpeedTimeSeconds = 1,
            .probeTimeoutMs = 1000};
}

// What one transfer reported, filled in by the callbacks and read after the wait. The state starts
// as Running, so a transfer that never completes fails a check for any final state.
struct Outcome {
    TransferState state = TransferState::Running;
    std::string error;
    std::vector<std::pair<int64_t, int64_t>> progress;
    bool completedOnce = true;
};

// Runs one transfer to its end (20 s at most) and returns what the store reported.
Outcome Fetch(platform::CurlCloudStorage& storage, const StorageReference& object,
              const std::filesystem::path& file, std::shared_ptr<engine::StorageTask>* keep = nullptr,
              const engine::ExpectedObject& expected = {}) {
    std::mutex mutex;
    std::condition_variable done;
    Outcome outcome;
    int completions = 0;
    auto task = storage.GetFileAsync(
        object, file,
        [&](int64_t bytes, int64_t total) {
            std::lock_guard lock(mutex);
            outcome.progress.emplace_back(bytes, total);
        },
        [&](const engine::StorageTask& t) {
            std::lock_guard lock(mutex);
            ++completions;
            outcome.state = t.GetState();
            outcome.error = t.GetError();
            done.notify_all();
        },
        expected);
    if (keep)
        *keep = task;
    std::unique_lock lock(mutex);
    done.wait_for(lock, std::chrono::seconds(20), [&] { return completions > 0; });
    outcome.completedOnce = completions == 1;
    return outcome;
}

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, so a missing song shows up as a
    // mismatch with the expected body.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every name in the folder: a failed transfer must leave neither the song nor a temporary file.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename());
    return names;
}

// The object path is the same under each root, so the root alone decides how the server answers.
StorageReference SongAt(const std::string& root) {
    return StorageReference::FromRoot(root).Child("Music").Child("song.mp3");
}

TEST(CurlCloudStorageTest, SuccessWritesTheWholeFileAndReportsProgressUpToTheTotal) {
    LoopbackServer server;
    testkit::TempFolder folder;
    platform::CurlCloudStorage storage(QuickOptions(server.Url("ok")));
    // GameMusic does not exist yet, so the store has to create the parent folder as well as the
    // file.
    const Outcome outcome = Fetch(storage, SongAt(server.Url("ok")), folder / "GameMusic" / "song.mp3");

    ASSERT_EQ(outcome.state, TransferState::Succeeded) << outcome.error;
    EXPECT_TRUE(outcome.completedOnce);
    EXPECT_EQ(ReadFile(folder / "GameMusic" / "song.mp3"), server.Body());
    // The song must be the only name left, which shows that the temporary file was renamed or
    // removed on success.
    EXPECT_EQ(FolderNames(folder / "GameMusic"), std::vector<std::string>{"song.mp3"});
    // At least two reports are needed for the order check below to compare anything.
    ASSERT_GE(outcome.progress.size(), 2u);
    for (size_t i = 1; i < outcome.progress.size(); ++i)
        EXPECT_GE(outcome.progress[i].first, outcome.progress[i - 1].first) << "progress went backwards";
    const int64_t size = static_cast<int64_t>(server.Body().size());
    // The last report must have both numbers equal to the body size, so progress ends at the full
    // total.
    EXPECT_EQ(outcome.progress.back(), std::make_pair(size, size));
}

// Each failure leaves the folder as it was: no song, no temporary file.
TEST(CurlCloudStorageTest, FailedTransfersFaultWithTheirReasonAndLeaveNothing) {
    LoopbackServer server;
    // Promises 5000 bytes but sends 2000 and closes. The count that arrived has to be checked
    // against the header for this to be noticed.
    testkit::RawResponseServer shortBody(
        "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + testkit::SongBytes(2000));
    // This redirect leaves HTTP for a file on the local machine. The transfer must fault and not
    // deliver that file as the song.
    testkit::RawResponseServer redirectToFile(
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
    const std::string deadPort = "http://127.0.0.1:" + std::to_string(testkit::ClosedLoopbackPort());
    struct Case {
        const char* name;
        std::string root;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {"404", server.Url("missing"), "HTTP status 404"},
        {"dropped mid-body", server.Url("drop"), "bytes"},
        {"stalled server", server.Url("stall"), "too slow"},
        {"wrong length", shortBody.Url("x"), "bytes"},
        {"unreachable host", deadPort, "connect"},
        {"redirect to a local file", redirectToFile.Url("x"), "file"},
        {"missing local file",
         "file://" + std::filesystem::temp_directory_path().string() + "/no-such-bucket", "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a file left behind is blamed on the case that left it.
        testkit::TempFolder folder;
        platform::CurlCloudStorage storage(QuickOptions(c.root));
        const Outcome outcome = Fetch(storage, SongAt(c.root), folder / "song.mp3");
        EXPECT_EQ(outcome.state, TransferState::Faulted);
        EXPECT_TRUE(outcome.completedOnce);
        EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos) << outcome.error;
        // The message is evaluated only when the check fails, so front() is called only when a
        // name was found.
        EXPECT_TRUE(FolderNames(folder.Path()).empty()) << "left " << FolderNames(folder.Path()).front();
    }
}

TEST(CurlCloudStorageTest, RedirectsToHttpAreFollowed) {
    LoopbackServer server;
    testkit::TempFolder folder;
    const std::string target = server.Url("ok") + "/Music/song.mp3";
    const std::string root = server.Url("redirect");
    platform::CurlCloudStorage storage(QuickOptions(root));
    // The query says where to go; a child name would escape it, so it is part of the root here.
    const Outcome outcome =
        Fetch(storage, StorageReference::FromRoot(root + "/a.mp3?to=" + target), folder / "song.mp3");
    ASSERT_EQ(outcome.state, TransferState::Succeeded) << outcome.error;
    EXPECT_EQ(ReadFile(folder / "song.mp3"), server.Body());
}

TEST(CurlCloudStorageTest, CancellingAStalledTransferAbandonsItAndItsFile) {
    LoopbackServer server;
    testkit::TempFolder folder;
    platform::CurlStorageOptions options = QuickOptions(server.Url("stall"));
    // Thirty seconds is also longer than Fetch waits, so a cancellation without effect would
    // return with a state other than Canceled.
    options.lowSpeedTimeSeconds = 30;  // only the cancellation may end it
    platform::CurlCloudStorage storage(options);
    std::shared_ptr<engine::StorageTask> task;
    // Waits until the server reports a stall and then 100 ms more, so the cancellation meets a
    // transfer that is under way and not one still about to connect. The handle is waited for
    // last, since Fetch fills it in.
    std::thread canceller([&] {
        while (server.Stalls() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!task) std::this_thread::yield();
        task->Cancel();
    });
    const Outcome outcome = Fetch(storage, SongAt(server.Url("stall")), folder / "song.mp3", &task);
    // The thread uses `task` and `server` by reference, so it must end before they go out of
    // scope; destroying a thread that was not joined would end the program.
    canceller.join();
    EXPECT_EQ(outcome.state, TransferState::Canceled);
    EXPECT_TRUE(FolderNames(folder.Path()).empty());
}

TEST(CurlCloudStorageTest, FileBucketCopiesTheObject) {
    testkit::TempFolder bucket;
    testkit::TempFolder data;
    std::filesystem::create_directories(bucket / "Music");
    const std::string body = testkit::SongBytes(70000);
    // The space in the name must be escaped in the URL and turned back to find this file, so the
    // copy tests both directions.
    std::ofstream(bucket / "Music" / "a song.mp3", std::ios::binary) << body;
    const std::string root = platform::MakeFileUrl(bucket.Path());
    platform::CurlCloudStorage storage(QuickOptions(root));
    const Outcome outcome = Fetch(
        storage, StorageReference::FromRoot(root).Child("Music").Child("a song.mp3"), data / "a song.mp3");
    ASSERT_EQ(outcome.state, TransferState::Succeeded) << outcome.error;
    EXPECT_EQ(ReadFile(data / "a song.mp3"), body);
}

TEST(CurlCloudStorageTest, DependencyCheckRefusesBucketsOfOtherProtocols) {
    for (const auto& [bucket, expected] : std::vector<std::pair<std::string, engine::DependencyStatus>>{
             {"https://songs.example/bucket", engine::DependencyStatus::Available},
             {"file:///srv/bucket", engine::DependencyStatus::Available},
             {"ftp://songs.example/bucket", engine::DependencyStatus::UnavailableInvalid},
             {"not a url", engine::DependencyStatus::UnavailableInvalid},
         }) {
        SCOPED_TRACE(bucket);
        platform::CurlCloudStorage storage(QuickOptions(bucket));
        // The future blocks until the callback answers, whichever thread it runs on. A promise
        // takes one value, so a second answer would throw.
        std::promise<engine::DependencyStatus> answer;
        storage.CheckAndFixDependenciesAsync(
            [&](engine::DependencyStatus status) { answer.set_value(status); });
        EXPECT_EQ(answer.get_future().get(), expected);
    }
}

TEST(CurlCloudStorageTest, ReachabilityIsAnyAnswerFromTheServerOrTheBucketFolder) {
    LoopbackServer server;
    testkit::TempFolder bucket;
    const std::string deadPort = "http://127.0.0.1:" + std::to_string(testkit::ClosedLoopbackPort());
    for (const auto& [root, expected] : std::vector<std::pair<std::string, bool>>{
             {server.Url("ok"), true},
             {server.Url("missing"), true},  // a 404 is still an answer
             {deadPort, false},
             {platform::MakeFileUrl(bucket.Path()), true},
             {platform::MakeFileUrl(bucket / "gone"), false},
         }) {
        SCOPED_TRACE(root);
        // Probes use the one-second limit from QuickOptions, so an unreachable root is answered
        // soon.
        platform::CurlCloudStorage storage(QuickOptions(root));
        std::promise<bool> answer;
        storage.CheckReachabilityAsync(SongAt(root), [&](bool reachable) { answer.set_value(reachable); });
        EXPECT_EQ(answer.get_future().get(), expected);
    }
}

TEST(CurlCloudStorageTest, StalePartialFilesAreRemovedAndNothingElse) {
    testkit::TempFolder folder;
    std::string error;
    // `left` has to outlive the sweep below: the file must still be on disk, unfinished, when the
    // stale files are looked for.
    auto left = platform::PartialFile::Create(folder / "song.mp3", error);
    ASSERT_TRUE(left) << error;
    ASSERT_TRUE(left->Write("abc", 3));
    std::ofstream(folder / "kept.mp3") << "song";
    std::ofstream(folder / ".hidden.mp3") << "song";
    // A killed process leaves its temporary file behind: count it before the object cleans up.
    EXPECT_EQ(FolderNames(folder.Path()).size(), 3u);
    // One of the three files goes. The hidden song stays, so a leading dot alone does not mark a
    // file as partial.
    EXPECT_EQ(platform::RemoveStalePartialFiles(folder.Path()), 1);
    auto names = FolderNames(folder.Path());
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.mp3", "kept.mp3"}));
}

TEST(CurlCloudStorageTest, FileUrlsRoundTripEscapedPaths) {
    const std::filesystem::path path = "/tmp/a b/%c#d/song?.mp3";
    const std::string url = platform::MakeFileUrl(path);
    // Slashes stay as separators, while a raw # or ? would end the path early by starting a
    // fragment or a query. The percent sign is escaped too, so that %c in the folder name is not
    // taken for the start of an escape.
    EXPECT_EQ(url, "file:///tmp/a%20b/%25c%23d/song%3F.mp3");
    EXPECT_EQ(platform::GetFileUrlPath(url), path);
    // URL schemes ignore case, so the scheme comes back in lower case and callers can compare it
    // directly.
    EXPECT_EQ(platform::GetUrlScheme("HTTPS://x.example/b"), "https");
}

std::string Sha256Of(const std::string& bytes) {
    platform::Sha256 digest;
    digest.Add(bytes.data(), bytes.size());
    return digest.FinishHex();
}

// A reply is kept as the song only when it is the song the catalogue describes: any other page, an
// empty reply, a body cut short without a length, or one that runs past the expected size is a
// fault and leaves nothing behind.
TEST(CurlCloudStorageTest, OnlyTheExpectedBytesAreKept) {
    const std::string song = testkit::SongBytes(3000);
    const engine::ExpectedObject expected{static_cast<int64_t>(song.size()), Sha256Of(song)};
    testkit::RawResponseServer good("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + song);
    testkit::RawResponseServer html(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n<html>" +
        std::string(2987, ' ') + "</html>");
    testkit::RawResponseServer noContent("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    testkit::RawResponseServer cutShort("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + song.substr(0, 1200));
    testkit::RawResponseServer tooLong("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + song + song);
    testkit::RawResponseServer tooLongAnnounced("HTTP/1.1 200 OK\r\nContent-Length: 6000\r\nConnection: close\r\n\r\n" +
                                                song + song);
    struct Case {
        const char* name;
        const testkit::RawResponseServer& server;
        engine::ExpectedObject expected;
        std::string errorPart;  // empty: kept
    };
    const Case cases[] = {
        {"the song", good, expected, ""},
        {"an HTML page of the same size", html, expected, "SHA-256"},
        {"204 with no body", noContent, expected, "empty"},
        {"a short body without a length", cutShort, expected, "1200 bytes where 3000"},
        {"a body past the expected size", tooLong, expected, "larger than the 3000 bytes"},
        {"an announced length past the expected size", tooLongAnnounced, expected, "larger than the 3000 bytes"},
        {"204 with nothing expected", noContent, {}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempFolder folder;
        platform::CurlCloudStorage storage(QuickOptions(c.server.Url("x")));
        const Outcome outcome = Fetch(storage, SongAt(c.server.Url("x")), folder / "song.mp3", nullptr, c.expected);
        if (c.errorPart.empty()) {
            EXPECT_EQ(outcome.state, TransferState::Succeeded) << outcome.error;
            EXPECT_EQ(ReadFile(folder / "song.mp3"), song);
            continue;
        }
        EXPECT_EQ(outcome.state, TransferState::Faulted);
        EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos) << outcome.error;
        EXPECT_TRUE(FolderNames(folder.Path()).empty()) << "left " << FolderNames(folder.Path()).front();
    }
}

// Without an expected size a server still cannot fill the disk: the store's own cap ends the body.
TEST(CurlCloudStorageTest, ABodyPastTheStoresCapIsRefused) {
    LoopbackServer server;
    testkit::TempFolder folder;
    platform::CurlStorageOptions options = QuickOptions(server.Url("ok"));
    options.maxObjectBytes = static_cast<int64_t>(server.Body().size()) / 2;
    platform::CurlCloudStorage storage(options);
    const Outcome outcome = Fetch(storage, SongAt(server.Url("ok")), folder / "song.mp3");
    EXPECT_EQ(outcome.state, TransferState::Faulted);
    EXPECT_NE(outcome.error.find("larger than"), std::string::npos) << outcome.error;
    EXPECT_TRUE(FolderNames(folder.Path()).empty());
}

// A server that trickles a song at 600 B/s, fast enough for the low-speed limit, is ended by the
// transfer's time limit: the base plus the expected size at the slowest average rate worth waiting
// for. The expected size is small, so the limit comes within about two seconds.
TEST(CurlCloudStorageTest, ATrickleIsEndedByTheTimeLimitOfItsExpectedSize) {
    LoopbackServer server;
    testkit::TempFolder folder;
    platform::CurlStorageOptions options = QuickOptions(server.Url("trickle"));
    options.lowSpeedLimitBytes = 100;
    options.lowSpeedTimeSeconds = 5;
    options.totalTimeBaseMs = 1000;
    platform::CurlCloudStorage storage(options);
    const std::string song = server.Body().substr(0, 16 * 1024);
    const Outcome outcome = Fetch(storage, SongAt(server.Url("trickle")), folder / "song.mp3", nullptr,
                                  {static_cast<int64_t>(song.size()), Sha256Of(song)});
    // At 600 B/s the 16 KiB would take 27 s, past the 20 s that Fetch waits.
    EXPECT_EQ(outcome.state, TransferState::Faulted);
    EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << outcome.error;
    EXPECT_TRUE(FolderNames(folder.Path()).empty());
}

}  // namespace
