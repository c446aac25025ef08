// The download manager end to end: real transfers from servers on loopback and from a file://
// bucket, events on the main thread in their order, and the loads of downloaded files.
#include "library/download/SongDownloadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/ClipLoading.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/DownloadTestRig.h"
#include "library/songlist/ScreenActions.h"
#include "platform/audio/ClipLoader.h"
#include "platform/net/CurlCloudStorage.h"
#include "platform/net/Sha256.h"
#include "testkit/LoopbackServer.h"
#include "testkit/ManualWorkClock.h"

namespace {

using testkit::DownloadRig;
using testkit::LoopbackServer;
using testkit::QuickStorage;
using Events = std::vector<std::string>;

// Steps a download manager through engine frames and compares the event strings gathered by the
// rig with exact lists, so a missing, repeated or misplaced event fails. Most download tests go
// through DownloadAndSettle, which waits for an outcome and then keeps stepping. The load tests
// skip the transfer: their fixture writes WAV files straight into the song folder. Transfers and
// decoding take real time, so tests wait for them with StepUntil, while fixed frame counts stand
// for engine time such as the preview interval and the load limit.
constexpr int32_t kSongId = 7;
// Vector equality also checks order: the finish event comes first, then the one that carries the
// song id. The 7 in both lists is kSongId and must change with it.
const Events kSucceeded = {"finish:true", "success:7"};
const Events kFailed = {"finish:false", "fail:7"};

// A file that cannot be opened reads as an empty string, so a missing download fails the
// comparison with the expected bytes. Binary mode keeps those bytes unchanged.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Starts a download, checks the one-at-a-time flag until the outcome is reported, then steps on a
// while so that a second report would show.
void DownloadAndSettle(DownloadRig& rig, const std::string& folder, const std::string& fileName,
                       SongDownloadManager::ProgressAction progress = nullptr) {
    rig.Manager().DownloadSong(folder, fileName, kSongId, std::move(progress));
    // The flag must be up as soon as DownloadSong returns, even for a request that is refused,
    // because callers use it to hold back a second download.
    EXPECT_TRUE(rig.Manager().CheckDownloadingStatus());
    bool busyUntilReported = true;
    // A fatal assertion inside a helper leaves the helper but not the calling test, so the
    // caller's own checks still run after a timeout.
    ASSERT_TRUE(rig.StepUntil([&] {
        // After each step, "no events yet" must equal "still downloading". A flag that drops a
        // frame before the report, or stays up a frame after it, makes this false for good.
        busyUntilReported =
            busyUntilReported && (rig.Events().empty() == rig.Manager().CheckDownloadingStatus());
        return !rig.Events().empty();
    })) << "no outcome was reported";
    EXPECT_TRUE(busyUntilReported) << "the downloading flag did not hold until the report";
    EXPECT_FALSE(rig.Manager().CheckDownloadingStatus());
    // At 1/60 s a frame this is 1.5 s of engine time. Callers compare the event list after it, so
    // a duplicate outcome would appear as extra entries.
    rig.StepFrames(90);  // past a reachability check and any late answer
}

// A catalogue song counts as downloaded only while its file is the one the catalogue describes: a
// file cut short, or one of the right size whose bytes changed after it was checked, is fetched again
// and replaced; a bucket that serves other bytes leaves nothing.
TEST(SongDownloadManagerTest, ACatalogueSongsFileIsTrustedOnlyWhileItIsTheCatalogues) {
    testkit::TempFolder bucket;
    std::filesystem::create_directories(bucket / "Music");
    const std::string body = testkit::SongBytes(5000);
    std::ofstream(bucket / "Music" / "song.mp3", std::ios::binary) << body;
    DownloadRig rig(QuickStorage(platform::MakeFileUrl(bucket.Path())));
    SongItemInfo song;
    song.id = kSongId;
    song.songInfo.fileName = "song.mp3";
    song.songInfo.fileSize = static_cast<int32_t>(body.size());
    song.songInfo.fileSha256 = platform::HashFile(bucket / "Music" / "song.mp3").value();
    EXPECT_FALSE(song.IsDownloaded());

    std::string changed = body;
    changed[2000] ^= 0x5A;
    std::filesystem::create_directories(rig.Music());
    for (const auto& [name, present] : std::vector<std::pair<std::string, std::string>>{
             {"cut short", body.substr(0, 2500)}, {"same size, one byte changed", changed}}) {
        SCOPED_TRACE(name);
        std::ofstream(rig.Music() / "song.mp3", std::ios::binary | std::ios::trunc) << present;
        // Stamped a second on, as a change made after the last check is (the clock of file times
        // may not have moved since that check).
        std::filesystem::last_write_time(rig.Music() / "song.mp3",
                                         std::filesystem::file_time_type::clock::now() + std::chrono::seconds(1));
        using Verdict = SongDownloadManager::SongFileCheck::Verdict;
        EXPECT_EQ(rig.Manager().CheckSongFile("song.mp3", SongDownloadManager::GetExpectedFile(song.songInfo))
                      .verdict,
                  Verdict::Bad);
        EXPECT_FALSE(song.IsDownloaded());
        rig.Events().clear();
        rig.Manager().DownloadSong(song.songInfo, song.id);
        ASSERT_TRUE(rig.StepUntil([&] { return !rig.Events().empty(); }));
        EXPECT_EQ(rig.Events(), kSucceeded);
        EXPECT_EQ(ReadFile(rig.Music() / "song.mp3"), body);
        EXPECT_TRUE(song.IsDownloaded());
    }

    std::ofstream(bucket / "Music" / "song.mp3", std::ios::binary | std::ios::trunc) << changed;
    std::filesystem::remove(rig.Music() / "song.mp3");
    rig.Events().clear();
    rig.Manager().DownloadSong(song.songInfo, song.id);
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.Events().empty(); }));
    EXPECT_EQ(rig.Events(), kFailed);
    EXPECT_NE(rig.Manager().GetLastDownloadError().find("SHA-256"), std::string::npos)
        << rig.Manager().GetLastDownloadError();
    EXPECT_TRUE(rig.MusicNames().empty());
}

TEST(SongDownloadManagerTest, SuccessDeliversProgressOnTheMainThreadBeforeTheEvents) {
    LoopbackServer server;
    DownloadRig rig(QuickStorage(server.Url("ok")));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int64_t, int64_t>> progress;
    bool allOnMainThread = true;
    // The start value 99 cannot pass the final check for 0, so that check also fails if progress
    // is never reported.
    size_t eventsAtLastProgress = 99;
    DownloadAndSettle(rig, "Music", "song.mp3", [&](int64_t bytes, int64_t total) {
        // The callback only records; the checks wait until the download has settled. Thread ids
        // are combined with "and", so a single call from another thread is enough to fail.
        allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
        progress.emplace_back(bytes, total);
        eventsAtLastProgress = rig.Events().size();
    });

    EXPECT_EQ(rig.Events(), kSucceeded);
    EXPECT_TRUE(rig.Manager().CheckSongDownload("song.mp3"));
    EXPECT_EQ(ReadFile(rig.Music() / "song.mp3"), server.Body());
    // The folder must hold exactly this one name, which also proves that no temporary file remains
    // beside the finished song.
    EXPECT_EQ(rig.MusicNames(), Events{"song.mp3"});
    EXPECT_TRUE(allOnMainThread);
    ASSERT_FALSE(progress.empty());
    const auto size = static_cast<int64_t>(server.Body().size());
    // The last report has to give the full size as both the bytes received and the total, so a
    // progress bar driven by it ends at 100 %.
    EXPECT_EQ(progress.back(), std::make_pair(size, size));
    EXPECT_EQ(eventsAtLastProgress, 0u) << "the last progress report came after the events";
}

TEST(SongDownloadManagerTest, FailuresReportOnceInOrderAndLeaveNoSongBehind) {
    LoopbackServer server;
    // The header promises 5000 bytes but 2000 arrive before the connection closes. A manager that
    // accepted whatever came would leave a truncated song that counts as downloaded.
    testkit::RawResponseServer shortBody(
        "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + testkit::SongBytes(2000));
    const std::string deadPort = "http://127.0.0.1:" + std::to_string(testkit::ClosedLoopbackPort());
    struct Case {
        const char* name;
        std::string bucket;
    };
    for (const Case& c : std::vector<Case>{{"404", server.Url("missing")},
                                           {"dropped mid-body", server.Url("drop")},
                                           {"stalled server", server.Url("stall")},
                                           {"wrong length", shortBody.Url("b")},
                                           {"unreachable host", deadPort},
                                           {"store of another protocol", "ftp://127.0.0.1/b"}}) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case starts with an empty event list and song folder, so nothing from
        // one failure can hide or cause the next.
        DownloadRig rig(QuickStorage(c.bucket));
        DownloadAndSettle(rig, "Music", "song.mp3");
        EXPECT_EQ(rig.Events(), kFailed);
        EXPECT_FALSE(rig.Manager().CheckSongDownload("song.mp3"));
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(rig.MusicNames().empty()) << "left " << rig.MusicNames().front();
        EXPECT_FALSE(rig.Manager().GetLastDownloadError().empty());
    }
}

TEST(SongDownloadManagerTest, FileBucketFillsTheLocalSongFolder) {
    testkit::TempFolder bucket;
    std::filesystem::create_directories(bucket / "Music");
    const std::string body = testkit::SongBytes(50000);
    std::ofstream(bucket / "Music" / "Song One.mp3", std::ios::binary) << body;
    DownloadRig rig(QuickStorage(platform::MakeFileUrl(bucket.Path())));
    // The local folder is reported with a trailing slash, so a file name can be appended to it
    // directly.
    EXPECT_EQ(rig.Manager().GetLocalFolder(), rig.Data().string() + "/GameMusic/");
    DownloadAndSettle(rig, "Music", "Song One.mp3");
    EXPECT_EQ(rig.Events(), kSucceeded);
    EXPECT_EQ(ReadFile(rig.Music() / "Song One.mp3"), body);
}

TEST(SongDownloadManagerTest, LosingTheNetworkMidwayFailsAtOnceAndAbandonsTheTransfer) {
    LoopbackServer server;
    platform::CurlStorageOptions options = QuickStorage(server.Url("stall"));
    // With the usual short limit the stalled transfer could end by itself, and the test could not
    // tell which mechanism had stopped it.
    options.lowSpeedTimeSeconds = 60;  // only the reachability check may end it
    DownloadRig rig(options);
    rig.Manager().DownloadSong("Music", "song.mp3", kSongId);
    // Waiting until the server has begun to stall guarantees that a transfer is under way;
    // otherwise the test might cover a connection that was refused at the start.
    ASSERT_TRUE(rig.StepUntil([&] { return server.Stalls() > 0; }));
    rig.StepFrames(5);
    EXPECT_TRUE(rig.Events().empty());
    server.StopListening();  // the stalled answer stays open; new connections are refused
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.Events().empty(); }));
    EXPECT_EQ(rig.Events(), kFailed);
    EXPECT_EQ(rig.Manager().GetLastDownloadError(), "the song store cannot be reached");
    // The failure is reported without waiting for the transfer to wind down, so the partial file
    // may outlive the event by some frames. That is why its removal is awaited here and not
    // asserted at once.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.MusicNames().empty(); })) << "the partial file stayed";
    // The abandoned transfer ends after its failure was reported. These extra frames would reveal
    // a second report caused by that ending.
    rig.StepFrames(30);
    EXPECT_EQ(rig.Events(), kFailed);
}

// One unreachable download must not leave the song list thinking the network is gone: the answer
// is remembered a few seconds, and after that the next download asks the store again.
TEST(SongDownloadManagerTest, AnUnreachableStoreIsAskedAgainByTheNextDownload) {
    testkit::TempFolder root;
    const std::filesystem::path bucket = root / "bucket";  // not there yet: unreachable
    DownloadRig rig(QuickStorage(platform::MakeFileUrl(bucket)));
    DownloadAndSettle(rig, "Music", "song.mp3");
    EXPECT_EQ(rig.Events(), kFailed);
    EXPECT_FALSE(songlist::HasNetwork()) << "the answer just heard is forgotten at once";

    std::filesystem::create_directories(bucket / "Music");
    std::ofstream(bucket / "Music" / "song.mp3", std::ios::binary) << testkit::SongBytes(3000);
    rig.StepFrames(static_cast<int>(SongDownloadManager::kReachabilityMemorySeconds * 60.0) + 1);
    ASSERT_TRUE(songlist::HasNetwork()) << "the old answer still holds back every download";
    rig.Events().clear();
    DownloadAndSettle(rig, "Music", "song.mp3");
    EXPECT_EQ(rig.Events(), kSucceeded);
    EXPECT_TRUE(songlist::HasNetwork());
}

TEST(SongDownloadManagerTest, ASecondDownloadStartedAnywayTakesOverAndTheFirstIsNeverReported) {
    LoopbackServer server;
    platform::CurlStorageOptions options = QuickStorage(server.Url("ok"));
    DownloadRig rig(options);
    rig.Manager().DownloadSong("..", "song.mp3", 1);  // refused, and its failure would come next frame
    rig.Manager().DownloadSong("Music", "song.mp3", kSongId);
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.Events().empty(); }));
    rig.StepFrames(30);
    // Had the first request been reported too, the list would also hold its failure, with id 1.
    EXPECT_EQ(rig.Events(), kSucceeded);
}

// Names that would reach outside a folder. The bucket holds a file at each place such a name would
// reach, so a name that got through would show as a download.
TEST(SongDownloadManagerTest, NamesThatCouldLeaveTheirFolderAreRefused) {
    testkit::TempFolder bucket;
    std::filesystem::create_directories(bucket / "Music");
    // The file at the bucket's root is what "../escape.mp3" reaches from Music, and what the
    // folder ".." or "Music/.." could lead to. The one inside Music gives a name such as
    // "C:song.mp3" something to find if its prefix were dropped.
    std::ofstream(bucket / "escape.mp3") << "outside";
    std::ofstream(bucket / "Music" / "song.mp3") << "inside";
    DownloadRig rig(QuickStorage(platform::MakeFileUrl(bucket.Path())));
    // The explicit length 7 keeps the embedded zero byte. Built from the literal alone, the string
    // would end after "a" and be an ordinary name.
    const std::string nul("a\0b.mp3", 7);
    struct Case {
        std::string folder;
        std::string fileName;
    };
    for (const Case& c : std::vector<Case>{{"Music", "../escape.mp3"},
                                           {"Music", ".."},
                                           {"Music", "."},
                                           {"Music", ""},
                                           {"Music", "sub/song.mp3"},
                                           {"Music", "sub\\song.mp3"},
                                           {"Music", "/etc/hostname"},
                                           {"Music", "C:song.mp3"},
                                           {"Music", nul},
                                           {"..", "escape.mp3"},
                                           {"", "escape.mp3"},
                                           {"/abs", "song.mp3"},
                                           {"Music/..", "escape.mp3"}}) {
        SCOPED_TRACE("folder '" + c.folder + "', file '" + c.fileName + "'");
        // One rig serves all cases, and DownloadAndSettle takes a non-empty list as the outcome,
        // so events left from the previous case would end its wait at once.
        rig.Events().clear();
        DownloadAndSettle(rig, c.folder, c.fileName);
        EXPECT_EQ(rig.Events(), kFailed);
        // The event list looks the same for a refusal and for a failed transfer. The error text
        // tells them apart and shows that the name itself was rejected.
        EXPECT_NE(rig.Manager().GetLastDownloadError().find("refused"), std::string::npos)
            << rig.Manager().GetLastDownloadError();
        // The names include "..", "." and the empty string, which lead to folders that do exist,
        // so a bare existence test on the joined path would answer true.
        EXPECT_FALSE(rig.Manager().CheckSongDownload(c.fileName));
    }
    EXPECT_TRUE(rig.MusicNames().empty());
    // A download written as "../escape.mp3" relative to the song folder would land here, one level
    // up in the data folder.
    EXPECT_FALSE(std::filesystem::exists(rig.Data() / "escape.mp3"));
}

TEST(SongDownloadManagerTest, AnyFileOfThatNameCountsAsDownloadedAndStaleTemporaryFilesGo) {
    testkit::TempFolder bucket;
    platform::CurlStorageOptions options = QuickStorage(platform::MakeFileUrl(bucket.Path()));
    testkit::TempFolder data;
    std::filesystem::create_directories(data / "GameMusic");
    std::ofstream(data / "GameMusic" / "empty.mp3");
    std::ofstream(data / "GameMusic" / ".tarvelle-part-Ab12Cd") << "half a song";
    app::DownloadServices services(data.Path(), std::make_unique<platform::CurlCloudStorage>(options));
    engine::ManualClock clock;
    engine::Engine engine(clock);
    auto* manager = engine::GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>();
    engine.StepFrames(clock, 1);
    EXPECT_TRUE(manager->CheckSongDownload("empty.mp3"));
    EXPECT_FALSE(manager->CheckSongDownload("other.mp3"));
    // The catalogue's songs ask the manager.
    SongItemInfo song;
    song.songInfo.fileName = "empty.mp3";
    EXPECT_TRUE(song.IsDownloaded());
    song.songInfo.fileName = "other.mp3";
    EXPECT_FALSE(song.IsDownloaded());
    EXPECT_FALSE(std::filesystem::exists(data / "GameMusic" / ".tarvelle-part-Ab12Cd"));
}

TEST(SongDownloadManagerTest, ASecondManagerDestroysItself) {
    testkit::TempFolder bucket;
    DownloadRig rig(QuickStorage(platform::MakeFileUrl(bucket.Path())));
    engine::GameObject::Create("Another")->AddComponent<SongDownloadManager>();
    // The second component needs frames to start and remove itself. Afterwards the instance must
    // still be the rig's manager, so neither creating nor destroying the duplicate may replace or
    // clear it.
    rig.StepFrames(2);
    EXPECT_EQ(SongDownloadManager::GetInstance(), &rig.Manager());
}

// Base for the load tests: two WAV files of different length sit in the song folder, and the clock
// is already past the initial preview block. The lengths, 4410 and 2205 frames, let a test tell
// from frameCount which file became the current song.
class SongLoadTest : public ::testing::Test {
protected:
    SongLoadTest() : rig_(QuickStorage(platform::MakeFileUrl(bucket_.Path()))) {
        testkit::WriteWav(rig_.Music() / "song.wav", 4410);
        testkit::WriteWav(rig_.Music() / "other.wav", 2205);
        // Previews are refused in the first 2 s of the run.
        for (int i = 0; i < 130; ++i) rig_.Step();
    }
    SongDownloadManager& Manager() { return rig_.Manager(); }
    // Returns true as soon as no load is running, which includes the case where none was started
    // or it has already ended. It says nothing about success, so callers also check events or the
    // error text.
    bool WaitForLoad() {
        return rig_.StepUntil([&] { return !Manager().IsLoadingSong(); });
    }

    // Members are built in declaration order, and the constructor passes the bucket's path to the
    // rig, so the bucket must stay first.
    testkit::TempFolder bucket_;
    DownloadRig rig_;
};

TEST_F(SongLoadTest, PlayLoadSetsTheCurrentSongThenRaisesItsEvent) {
    Manager().LoadNormalLocalSongCR("song.wav");
    // A short file can be decoded on its thread before the call returns; else it is loading.
    EXPECT_TRUE(Manager().IsLoadingSong() || Manager().GetCurrSong() != nullptr);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(rig_.Events(), Events{"normal"});
    ASSERT_NE(Manager().GetCurrSong(), nullptr);
    EXPECT_EQ(Manager().GetCurrSong()->frameCount(), 4410u);
    // The clip's name is the file name without its extension.
    EXPECT_EQ(Manager().GetCurrSong()->name, "song");
}

TEST_F(SongLoadTest, PreviewsStartAtMostOncePerTwoSecondsAndBlockPlayLoads) {
    // The first call starts a load and opens the two-second window, so the second is turned down.
    // PlayTestSongCR says so through its result, while LoadNormalLocalSongCR just does nothing.
    EXPECT_TRUE(Manager().PlayTestSongCR("song.wav"));
    EXPECT_FALSE(Manager().PlayTestSongCR("other.wav"));
    Manager().LoadNormalLocalSongCR("other.wav");  // ignored: a load is running
    ASSERT_TRUE(WaitForLoad());
    rig_.StepFrames(5);
    // A single "test" event and 4410 frames prove that neither of the two later calls was queued
    // to run after the first load.
    EXPECT_EQ(rig_.Events(), Events{"test"});
    EXPECT_EQ(Manager().GetCurrSong()->frameCount(), 4410u);
    EXPECT_FALSE(Manager().PlayTestSongCR("other.wav")) << "less than 2 s since the last preview";
    // 125 steps of 1/60 s are about 2.08 s, just over the interval, so the preview refused a
    // moment ago is now accepted.
    for (int i = 0; i < 125; ++i) rig_.Step();
    EXPECT_TRUE(Manager().PlayTestSongCR("other.wav"));
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(rig_.Events(), (Events{"test", "test"}));
    EXPECT_EQ(Manager().GetCurrSong()->frameCount(), 2205u);
}

TEST_F(SongLoadTest, AFileThatCannotBeDecodedIsSetAsideAndThePlayLoadReportsIt) {
    std::ofstream(rig_.Music() / "broken.mp3") << "not audio at all";
    std::vector<std::string> failures;
    class Asker final : public engine::Object {} asker;
    Manager().normalLoadFailed.SetSoleListener(&asker, [&](const std::string& message) { failures.push_back(message); });
    const engine::AudioClipPtr before = Manager().GetCurrSong();
    for (const std::string name : {"broken.mp3", "missing.mp3", "../song.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Manager().LoadNormalLocalSongCR(name));
        ASSERT_TRUE(WaitForLoad());
        EXPECT_FALSE(Manager().GetLastLoadError().empty());
    }
    rig_.StepFrames(3);
    EXPECT_TRUE(rig_.Events().empty());
    EXPECT_EQ(Manager().GetCurrSong(), before);
    EXPECT_EQ(failures, std::vector<std::string>(3, SongDownloadManager::kUnplayableMessage));
    // The bad file no longer counts as downloaded, so the song list offers its download again.
    EXPECT_FALSE(Manager().CheckSongDownload("broken.mp3"));
    EXPECT_TRUE(std::filesystem::exists(rig_.Music() / "broken.mp3.unplayable"));
    EXPECT_TRUE(Manager().CheckSongDownload("song.wav"));

    // A preview of a bad file sets it aside too, but is no play load to report.
    std::ofstream(rig_.Music() / "broken.mp3") << "still not audio";
    for (int i = 0; i < 125; ++i) rig_.Step();
    EXPECT_TRUE(Manager().PlayTestSongCR("broken.mp3"));
    ASSERT_TRUE(WaitForLoad());
    EXPECT_FALSE(Manager().CheckSongDownload("broken.mp3"));
    EXPECT_EQ(failures.size(), 3u);
}

// A decoder that does not come back (a file on a hung mount, a device that never answers) stands
// in for the platform's until the test lets it go. The limit is real time (the work clock): frames
// that run far ahead of it do not count.
TEST_F(SongLoadTest, AFileThatNeverBecomesReadyIsGivenUpOnAfterTheTimeLimit) {
    testkit::ManualWorkClock work;
    auto release = std::make_shared<std::atomic<bool>>(false);
    engine::ClipLoading::SetDecoder([release](const std::filesystem::path&, std::string& error) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!*release && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        error = "released";
        return engine::AudioClipPtr();
    });
    Manager().SetLoadTimeLimit(1.0);
    Manager().LoadNormalLocalSongCR("song.wav");
    rig_.StepFrames(120);  // 2 s of game time, none of real time
    work.Advance(0.9);
    rig_.StepFrames(1);
    EXPECT_TRUE(Manager().IsLoadingSong());
    EXPECT_FALSE(Manager().LoadNormalLocalSongCR("other.wav"));  // refused while the first waits
    work.Advance(0.1);                                            // 1 s of real time: the limit
    rig_.StepFrames(1);
    EXPECT_FALSE(Manager().IsLoadingSong());
    EXPECT_NE(Manager().GetLastLoadError().find("Gave up"), std::string::npos)
        << Manager().GetLastLoadError();
    EXPECT_FALSE(Manager().CheckSongDownload("song.wav")) << "set aside, to be fetched again";
    *release = true;

    // The manager takes loads again.
    engine::ClipLoading::SetDecoder([](const std::filesystem::path& file, std::string& error) {
        platform::ClipLoadResult loaded = platform::LoadClip(file);
        error = loaded.error;
        return loaded.clip;
    });
    Manager().LoadNormalLocalSongCR("other.wav");
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(rig_.Events(), Events{"normal"});
    EXPECT_EQ(Manager().GetCurrSong()->frameCount(), 2205u);
}

}  // namespace
