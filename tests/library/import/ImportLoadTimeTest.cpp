// The importer's wait for the decode of a song for play is measured on the work clock (real time),
// never on the frame clock: in a run whose frames go 100 times faster than real time, a decode of 2
// real seconds still starts the play, and a decode that never ends is given up after the limit of
// real time with a message.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/ClipLoading.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "library/import/ImportFixture.h"
#include "library/import/ImportOutcome.h"
#include "library/import/MusicImporter.h"
#include "play/Health.h"
#include "testkit/ManualWorkClock.h"
#include "testkit/TestAudio.h"

namespace {

// Game seconds per frame, and real seconds per frame: the frames run 100 times faster.
constexpr double kGameFrameSeconds = 100.0 / 60.0;
constexpr double kRealFrameSeconds = 1.0 / 60.0;

class ImportLoadTimeTest : public testkit::ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        // The decode ends when the test lets it; a few seconds of bursts stand in for the song.
        engine::ClipLoading::SetDecoder([release = release_](const std::filesystem::path&, std::string&) {
            while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::make_shared<engine::AudioClip>(testkit::Clicks(8.0, 0.5, 1));
        });
        engine.GetSceneManager().RegisterScene("InGame", [this](engine::Scene&) { ++plays; });
        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        sessionObject->AddComponent<Health>();
        sessionObject->AddComponent<GameManager>();
        importer = engine::GameObject::Create("MusicImporter")->AddComponent<MusicImporter>();
        importer->showAlert = [this](const MusicImporter::Alert& alert) { alerts.push_back(alert.message); };
        engine.StepFrames(clock, 1);
    }
    void TearDown() override {
        *release_ = true;  // the decoding thread ends
        engine::ClipLoading::SetDecoder(nullptr);
        ImportFixture::TearDown();
    }

    // Asks for the play of an imported file, as its entry in the own-music list does.
    void PlayImportedSong() {
        const std::filesystem::path file = Write("song.mp3", "decoded by the test's decoder");
        GameEventManager::PlayMyMusicEvent.Invoke(MakeLocalSongUrl(file.string()));
    }
    // One frame: 100/60 s of game time, 1/60 s of real time.
    void Frame() {
        work.Advance(kRealFrameSeconds);
        engine.StepFrames(clock, 1, kGameFrameSeconds);
    }

    std::shared_ptr<std::atomic<bool>> release_ = std::make_shared<std::atomic<bool>>(false);
    testkit::ManualWorkClock work;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    MusicImporter* importer = nullptr;
    std::vector<std::string> alerts;
    int plays = 0;
};

TEST_F(ImportLoadTimeTest, ADecodeOfTwoRealSecondsStartsThePlayWhileTheFramesRunAHundredTimesFaster) {
    PlayImportedSong();
    while (work.NowSeconds() < 2.0) Frame();
    EXPECT_TRUE(importer->IsLoadingSong());
    EXPECT_GT(engine::Time::GetUnscaledTime(), MusicImporter::kLoadTimeLimitSeconds)
        << "the frame clock is past the limit; only real time counts";
    *release_ = true;
    // The decoding and analysing threads finish in their own time, well within the limit.
    for (int i = 0; i < 1000 && plays == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    EXPECT_EQ(alerts, std::vector<std::string>{});
    ASSERT_NE(importer->importClip, nullptr);
    EXPECT_FALSE(importer->IsLoadingSong());
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(GameManager::GetInstance()->gameType, ModePlay::LocalFile);
}

TEST_F(ImportLoadTimeTest, ADecodeThatDoesNotEndIsGivenUpAfterTheLimitOfRealTime) {
    PlayImportedSong();
    while (work.NowSeconds() < MusicImporter::kLoadTimeLimitSeconds - 1.0) Frame();
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(importer->IsLoadingSong());
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(alerts, std::vector<std::string>{"The song took too long to load"});
    EXPECT_FALSE(importer->IsLoadingSong());
    EXPECT_EQ(importer->importClip, nullptr);
    EXPECT_EQ(plays, 0);
}

}  // namespace
