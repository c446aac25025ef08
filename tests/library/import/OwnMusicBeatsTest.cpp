// An imported song is analysed before its play starts: a difficulty with no wave to cut is told so
// before a life is spent, with the nearest difficulty that has waves offered instead; a song with
// nothing to cut at any difficulty is refused with a message. The play then takes the analysis made
// here instead of analysing the song again.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "chart/analyser/ClipAnalysis.h"
#include "chart/analysis/OnsetAnalyzer.h"
#include "chart/generated/PlayableLevels.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/ClipLoading.h"
#include "engine/scene/GameObject.h"
#include "library/import/ImportFixture.h"
#include "library/import/LocalItemInfo.h"
#include "library/import/MusicImporter.h"
#include "play/Health.h"
#include "testkit/TestAudio.h"

namespace {

// Bursts of noise every 0.3 s from 3 s on, each quieter than the one before: every burst after the
// first has a stronger one within 0.3 s, which Hard and Normal take and Easy (wider room) does not.
engine::AudioClip FadingBursts() {
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 1;
    clip.samples.assign(size_t(12.0 * 44100), 0.0f);
    float loudness = 0.9f;
    for (double at = 3.0; at < 11.0; at += 0.3, loudness *= 0.85f) {
        const auto first = size_t(at * 44100);
        uint32_t state = 7;  // the same burst each time, only quieter
        for (size_t i = 0; i < 4410; ++i) {
            state = state * 1664525u + 1013904223u;
            clip.samples[first + i] =
                loudness * (float(state >> 8) / 8388608.0f - 1.0f) * std::exp(-float(i) / 900.0f);
        }
    }
    return clip;
}

class OwnMusicBeatsTest : public testkit::ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        engine::ClipLoading::SetDecoder([this](const std::filesystem::path&, std::string&) {
            return std::make_shared<engine::AudioClip>(song);
        });
        engine.GetSceneManager().RegisterScene("InGame", [this](engine::Scene&) { ++plays; });
        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        lives = sessionObject->AddComponent<Health>();
        session = sessionObject->AddComponent<GameManager>();
        importer = engine::GameObject::Create("MusicImporter")->AddComponent<MusicImporter>();
        importer->showAlert = [this](const MusicImporter::Alert& alert) { alerts.push_back(alert); };
        engine.StepFrames(clock, 1);
    }
    void TearDown() override {
        engine::ClipLoading::SetDecoder(nullptr);
        ImportFixture::TearDown();
    }

    // Asks for the play of `song` at `level`, as the difficulty chooser does, and runs frames until
    // the importer has decided (the decode and the analysis run on threads of their own).
    void PlayAt(CustomLevel level) {
        session->customLevel = level;
        const std::filesystem::path file = Write("song.wav", "decoded by the test's decoder");
        GameEventManager::PlayMyMusicEvent.Invoke(MakeLocalSongUrl(file.string()));
        engine.StepFrames(clock, 1);
        for (int i = 0; i < 20000 && importer->IsLoadingSong(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.StepFrames(clock, 1);
        }
        ASSERT_FALSE(importer->IsLoadingSong());
        LoadScene();
    }
    // The loading popup's seconds, when a play started.
    void LoadScene() { engine.StepFrames(clock, 5, 1.0); }

    engine::AudioClip song;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    Health* lives = nullptr;
    GameManager* session = nullptr;
    MusicImporter* importer = nullptr;
    std::vector<MusicImporter::Alert> alerts;
    int plays = 0;
};

TEST(OwnMusicLevels, CountsWavesByEachDifficultysRulesAndFindsTheNearestThatHasSome) {
    // Every burst after the first has a louder one 0.3 s before it: room enough for Normal and up.
    const analysis::OnsetAnalysis fading = analysis::AnalyzeClip(FadingBursts());
    const PlayableLevels levels = PlayableLevels::Count(std::span<const analysis::Onset>(fading.onsets));
    EXPECT_EQ(levels.GetWaves(CustomLevel::Easy), 0);
    EXPECT_GT(levels.GetWaves(CustomLevel::Normal), 0);
    EXPECT_GE(levels.GetWaves(CustomLevel::Hard), levels.GetWaves(CustomLevel::Normal));

    // An onset of rank 10 and this strength at frame 200: usable where the strength passes.
    const auto levelsOf = [](float strength) {
        const analysis::Onset onset{.frame = 200, .time = 6.6, .strength = strength, .rank = 10};
        return PlayableLevels::Count(std::span<const analysis::Onset>(&onset, 1));
    };
    EXPECT_TRUE(levelsOf(9.0f).HasWaves(CustomLevel::Easy));
    EXPECT_FALSE(levelsOf(4.0f).HasWaves(CustomLevel::Easy));
    EXPECT_TRUE(levelsOf(4.0f).HasWaves(CustomLevel::Hard));
    EXPECT_EQ(levelsOf(4.0f).FindNearestWithWaves(CustomLevel::Easy), CustomLevel::Hard);
    EXPECT_EQ(levelsOf(4.0f).FindNearestWithWaves(CustomLevel::Legend), CustomLevel::Legend);
    EXPECT_EQ(levelsOf(9.0f).FindNearestWithWaves(CustomLevel::Legend), CustomLevel::Legend);
    EXPECT_EQ(levelsOf(0.0f).FindNearestWithWaves(CustomLevel::Normal), std::nullopt);
    // An onset before the song's first seconds never counts.
    const analysis::Onset early{.frame = kFirstGeneratedFrame - 1, .time = 3.0, .strength = 9.0f, .rank = 10};
    EXPECT_EQ(PlayableLevels::Count(std::span<const analysis::Onset>(&early, 1)).FindNearestWithWaves(CustomLevel::Easy),
              std::nullopt);
}

TEST_F(OwnMusicBeatsTest, ADifficultyWithNothingToCutIsToldBeforeALifeAndTheNearestWithWavesIsOffered) {
    song = FadingBursts();
    const int32_t before = lives->GetLive();
    PlayAt(CustomLevel::Easy);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "This song has no beats to cut at Easy. Play it at Normal instead?");
    EXPECT_TRUE(alerts[0].withCancel) << "the player may pick another song instead";
    EXPECT_EQ(lives->GetLive(), before);
    EXPECT_EQ(plays, 0);

    ASSERT_TRUE(alerts[0].onOk);
    alerts[0].onOk();  // OK: the offered difficulty
    LoadScene();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(lives->GetLive(), before - 1);
    EXPECT_EQ(session->gameType, ModePlay::LocalFile);
    EXPECT_EQ(session->customLevel, CustomLevel::Normal);
}

TEST_F(OwnMusicBeatsTest, ASongWithNothingToCutAtAnyDifficultyIsRefusedAndCostsNothing) {
    song = testkit::Tone(8.0);
    const int32_t before = lives->GetLive();
    PlayAt(CustomLevel::Legend);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "This song has no beats to cut at any difficulty, so it cannot be played.");
    EXPECT_FALSE(alerts[0].withCancel);
    EXPECT_EQ(lives->GetLive(), before);
    EXPECT_EQ(plays, 0);
}

TEST_F(OwnMusicBeatsTest, ADifficultyWithWavesPlaysAtOnceAndThePlayGetsTheAnalysisMadeBeforeIt) {
    song = FadingBursts();
    const int32_t before = lives->GetLive();
    PlayAt(CustomLevel::Hard);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(lives->GetLive(), before - 1);
    EXPECT_EQ(session->customLevel, CustomLevel::Hard);
    ASSERT_NE(importer->importClip, nullptr);
    ASSERT_NE(importer->importAnalysis, nullptr);
    EXPECT_TRUE(IsAnalysisOf(*importer->importAnalysis, *importer->importClip));
    EXPECT_EQ(importer->importAnalysis->onsets.size(), analysis::AnalyzeClip(song).onsets.size());
}

}  // namespace
