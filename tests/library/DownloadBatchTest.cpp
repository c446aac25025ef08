// The "Update Resource" panel's model against a host that records what it is asked.
#include "library/download/DownloadBatch.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GameEventManager.h"
#include "text/StringDictionary.h"

namespace {

// StartDownload only records the call and marks the host busy, so a test decides when a download
// ends by calling Finish. Downloads, alerts and hides share one list, which lets tests check their
// order as well as their number.
class FakeHost : public DownloadBatchHost {
public:
    bool IsDownloading() override { return downloading; }
    bool IsDownloaded(const DownloadListItem& item) override { return present.count(item.fileName) > 0; }
    void StartDownload(const DownloadListItem& item) override {
        calls.push_back("download:" + std::to_string(item.id));
        downloading = true;
    }
    bool IsReachable() override { return reachable; }
    void ShowAlert(const std::string& message) override { calls.push_back("alert:" + message); }
    void HidePanel() override { calls.push_back("hide"); }

    // What the download manager does when a download ends.
    void Finish(bool ok) {
        // Cleared before the event because the batch starts the next download from inside its
        // handler, which sets the flag again. Clearing it afterwards would leave the host looking
        // idle during that download.
        downloading = false;
        GameEventManager::DownloadFinishEvent.Invoke(ok);
    }

    bool downloading = false;
    bool reachable = true;
    // Finish(true) does not add to this set. The batch therefore has to advance by its place in
    // the list, not by looking for the finished file.
    std::set<std::string> present;
    std::vector<std::string> calls;
};

std::vector<DownloadListItem> ThreeSongs() {
    return {
        {1, "Music", "one.mp3", "One"}, {2, "Music", "two.mp3", "Two"}, {3, "Music", "three.mp3", "Three"}};
}

std::string Progress(int songid, int count) {
    return StringDictionary::STRING_500() + std::to_string(songid) + "/" + std::to_string(count);
}

TEST(DownloadBatchTest, FetchesEachMissingSongInTurnSkipsThePresentOnesThenHides) {
    FakeHost host;
    host.present = {"two.mp3"};
    DownloadBatch batch(host);
    int updates = 0;
    engine::Object listener;
    GameEventManager::UpdateResourceEvent.AddListener(&listener, [&] { ++updates; });

    batch.OnShow(ThreeSongs());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"download:1"});
    EXPECT_EQ(batch.GetText(), Progress(0, 3));
    host.Finish(true);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"download:1", "download:3"}));
    // The number counts songs already passed, skipped ones included: song 1 finished and song 2
    // was present, so it reads 2 of 3 while song 3 loads.
    EXPECT_EQ(batch.GetText(), Progress(2, 3));
    host.Finish(true);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"download:1", "download:3", "hide"}));
    EXPECT_FALSE(batch.IsShown());
    // Hidden, it no longer hears the manager.
    EXPECT_EQ(GameEventManager::DownloadFinishEvent.ListenerCount(), 0u);
    // The handler captures the local `updates` by reference, so it must be gone before this test
    // returns.
    GameEventManager::UpdateResourceEvent.RemoveListenersOf(&listener);
}

TEST(DownloadBatchTest, RefusesWhileAnotherDownloadRuns) {
    FakeHost host;
    host.downloading = true;
    DownloadBatch batch(host);
    batch.OnShow(ThreeSongs());
    // The refusal comes before any subscription, so the end of the other download can't be
    // mistaken for one of this batch.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"alert:Wait for other task downloading.", "hide"}));
    EXPECT_EQ(GameEventManager::DownloadFinishEvent.ListenerCount(), 0u);
}

TEST(DownloadBatchTest, AFailureOrALostNetworkStopsWithTheConnectionAlert) {
    for (const bool networkLost : {false, true}) {
        SCOPED_TRACE(networkLost ? "network lost" : "download failed");
        FakeHost host;
        DownloadBatch batch(host);
        batch.OnShow(ThreeSongs());
        if (networkLost) {
            host.reachable = false;
            batch.Update();
            // The second call must add nothing: the first one has already stopped the batch, and
            // the alert may appear only once.
            batch.Update();
        } else {
            host.Finish(false);
        }
        // The panel is hidden before the alert is shown, the reverse of the order used when
        // another download is running. Songs 2 and 3 are not tried.
        EXPECT_EQ(host.calls, (std::vector<std::string>{"download:1", "hide",
                                                        "alert:Please check your Internet Connection"}));
    }
}

TEST(DownloadBatchTest, AnEmptyOrFullyDownloadedListHidesAtOnce) {
    for (const bool empty : {true, false}) {
        FakeHost host;
        host.present = {"one.mp3", "two.mp3", "three.mp3"};
        DownloadBatch batch(host);
        // Both lists end the same way, with a single hide and no alert, since having nothing to
        // fetch is not a failure.
        batch.OnShow(empty ? std::vector<DownloadListItem>{} : ThreeSongs());
        EXPECT_EQ(host.calls, std::vector<std::string>{"hide"});
        EXPECT_FALSE(batch.IsShown());
    }
}

TEST(DownloadBatchTest, GoingOnAfterFailuresFetchesTheRestAndKeepsTheFailed) {
    FakeHost host;
    // Stopping at the first failure is the default, so going on has to be asked for.
    DownloadBatch batch(host, DownloadBatch::OnFailure::Continue);
    batch.OnShow(ThreeSongs());
    host.Finish(false);
    host.Finish(true);
    host.Finish(false);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"download:1", "download:2", "download:3", "hide"}));
    // Failed songs stay readable after the panel is hidden, in list order: 1 and 3 failed, 2
    // succeeded. No alert is shown in this mode.
    ASSERT_EQ(batch.GetFailed().size(), 2u);
    EXPECT_EQ(batch.GetFailed()[0].id, 1);
    EXPECT_EQ(batch.GetFailed()[1].id, 3);
}

}  // namespace
