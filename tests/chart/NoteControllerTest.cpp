/*
 * Plays whole songs through the note controller on a headless runtime, from raw samples to
 * recorded nodes. SetUp opens the runtime on a temporary folder and creates the pattern library
 * and the session. A test then fills the source with a synthetic clip and, for a catalogue song,
 * its chart; this has to happen before Play, which builds the conductor and steps the clock until
 * the song has ended. Event listeners and Play leave their results in the fixture, where the test
 * reads them afterwards.
 */
#include "app/GameRuntime.h"
#include "chart/NoteController.h"
#include "chart/combo/ComboEditor.h"
#include "chart/combo/ComboManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "testkit/TempFolder.h"

namespace {

using engine::GameObject;

class RecordingSpawner final : public NodeSpawner {
public:
    void SpawnNode(const NodeSpawn& spawn) override { spawns.push_back(spawn); }
    std::vector<NodeSpawn> spawns;
};

// Clicks every `step` seconds from `first`, over `seconds` of stereo audio; their loudness varies
// as a drummer's does, since onset strength ranks each onset against the song's others.
engine::AudioClipPtr Clicks(int rate, double seconds, double first, double step) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "clicks";
    clip->sampleRate = rate;
    clip->channels = 2;
    // Samples of the two channels are interleaved, so there are two floats per moment of audio,
    // silent until a click is written.
    clip->samples.assign(size_t(seconds * rate) * 2, 0.0f);
    uint32_t noise = 99;
    int beat = 0;
    // Stopping half a second before the end keeps the 20 ms write of the last click inside the
    // buffer.
    for (double at = first; at < seconds - 0.5; at += step, ++beat) {
        // The term (beat * 7) % 10 runs through 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and repeats, so
        // loudness spans 0.25 to 0.95 and neighbouring clicks always differ.
        float loudness = 0.25f + 0.7f * float((beat * 7) % 10) / 9.0f;
        for (size_t i = 0, start = size_t(at * rate); i < size_t(0.02 * rate); ++i) {
            // Unsigned arithmetic wraps on overflow, and the start value is fixed, so every run
            // produces the same noise.
            noise = noise * 1664525u + 1013904223u;
            // Sixteen bits of the noise are mapped to the range from -1 to just under 1, then
            // faded with a time constant of 4 ms. At the end of the 20 ms click the factor is
            // about e^-5, below one percent, so the click does not end in a second audible step.
            float v = (float((noise >> 8) & 0xffff) / 32768.0f - 1.0f) * std::exp(-float(i) / (0.004f * rate));
            clip->samples[(start + i) * 2] = clip->samples[(start + i) * 2 + 1] = loudness * v;
        }
    }
    return clip;
}

class FixedSource final : public PlaySource {
public:
    // Null when the test sets no song, as for an imported file. Otherwise it points into the
    // optional held here, so it is valid only as long as that song stays in place.
    const Song* GetPlayingSong() override { return song ? &*song : nullptr; }
    engine::AudioClipPtr GetSongClip() override { return clip; }
    engine::AudioClipPtr GetImportedClip() override { return clip; }
    std::optional<Song> song;
    engine::AudioClipPtr clip;
};

class NoteControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(runtime.Open({data.Path().string()}, error)) << error;
        GameObject* combos = GameObject::Create("Combos");
        combos->AddComponent<ComboManager>()->SetSeed(7);
        combos->AddComponent<ComboEditor>();
        session = GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameEventManager::SongEndedEvent.AddListener(session, [this] { ++songEnded; });
        GameEventManager::OnSongLoadedFrequency.AddListener(session, [this](float f) { frequency = f; });
        runtime.GetEngine().StepFrames(clock, 1);  // the session starts, as it does long before a play
    }

    // Builds the play scene's conductor over a recording spawner and steps the play to its end.
    void Play(ModePlay mode) {
        session->gameType = mode;
        session->ScaleGameSpeed = 1.0f;
        GameObject* root = GameObject::Create("NoteController");
        for (int lane = 0; lane < 9; ++lane) {
            GameObject* point = GameObject::Create("Lane" + std::to_string(lane), &root->GetTransform());
            point->GetTransform().SetPosition({float(lane % 3), float(lane / 3), 40.0f});
            lanes.push_back(&point->GetTransform());
        }
        auto* analyser = root->AddComponent<AudioAnalyser>();
        auto* generator = root->AddComponent<RandomNodeData>();
        auto* controller = root->AddComponent<NoteController>();
        // The controller's references are filled in before the next frame is stepped, so they are
        // in place when it first runs.
        controller->analyser = analyser;
        controller->rdNodeData = generator;
        controller->prefabNodes = &spawner;
        controller->spawnPos = lanes;
        controller->playSource = &source;
        // Up to 6000 frames of 1/40 s make 150 s of game time, ample for a 14 s clip, and the
        // limit stops the loop if the end event never comes.
        for (int i = 0; i < 6000 && songEnded == 0; ++i) {
            runtime.GetEngine().StepFrames(clock, 1, 1.0 / 40);
            // Game time advances as fast as the loop runs, so a short real pause per frame gives
            // the analyser time to load before the frames are used up.
            if (!analyser->IsLoaded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Copied into the fixture because the controller pointer is local to this method.
        speed = controller->currSpeedNode;
    }

    // The folder and the clock come before the runtime that uses them, so both are destroyed after
    // it.
    testkit::TempFolder data;
    engine::ManualClock clock;
    app::GameRuntime runtime{clock, platform::AudioBackend::Headless};
    GameManager* session = nullptr;
    RecordingSpawner spawner;
    FixedSource source;
    std::vector<engine::Transform*> lanes;
    int songEnded = 0;
    float frequency = 0.0f;
    float speed = 0.0f;
};

TEST_F(NoteControllerTest, CatalogueChartReleasesEachFrameAtItsIndexAndTheSongEndsOnce) {
    source.clip = Clicks(44100, 14.0, 3.0, 0.5);
    Song song;
    // At 1470 samples per frame a 44.1 kHz clip has 30 frames a second, so frame 100 falls at
    // about 3.3 s and 310 at about 10.3 s, well inside the clip.
    song.txtAssetSignNode = "Test,label,100,130,160,190,220,250,280,310,";
    song.ModeDifficult = SongLevel::Easy;
    source.song = song;
    Play(ModePlay::Normal);

    EXPECT_EQ(songEnded, 1);
    EXPECT_FLOAT_EQ(frequency, 1.0f);
    EXPECT_FLOAT_EQ(speed, -8.3f);
    std::vector<int32_t> indices;
    for (const NodeSpawn& s : spawner.spawns)
        if (indices.empty() || indices.back() != s.index) indices.push_back(s.index);
    // A frame is released as soon as it is within the look-ahead, so its wave is due at that frame.
    EXPECT_EQ(indices, (std::vector<int32_t>{100, 130, 160, 190, 220, 250, 280, 310}));
    for (const NodeSpawn& s : spawner.spawns) EXPECT_FLOAT_EQ(s.position.z, 40.0f);
}

TEST_F(NoteControllerTest, ImportedSongGetsWavesFromItsOnsetsAtA48kHzRate) {
    source.clip = Clicks(48000, 14.0, 4.0, 0.6);
    session->customLevel = CustomLevel::Legend;
    Play(ModePlay::LocalFile);

    EXPECT_EQ(songEnded, 1);
    EXPECT_NEAR(frequency, 48000.0f / 44100.0f, 1e-6);
    // The rate ratio is about 1.0884, so the factor is 1 + 1.2 * 0.0884 = 1.106 and the speed
    // about -9.18.
    EXPECT_NEAR(speed, -8.3f * (1.0f + 1.2f * (48000.0f / 44100.0f - 1.0f)), 1e-4);
    ASSERT_FALSE(spawner.spawns.empty());
    int32_t previous = -1;
    for (const NodeSpawn& s : spawner.spawns) {
        EXPECT_GE(s.index, 100);
        // Equal indices are allowed because the nodes of one wave share an index.
        EXPECT_GE(s.index, previous);
        previous = s.index;
        // Each wave sits on a click: 0.6 s apart from 4 s, in frames of 1470 samples.
        double clickNumber = (s.index * 1470.0 / 48000 - 4.0) / 0.6;
        // Frame 131, for example, lies at 131 * 1470 / 48000 = 4.012 s, which gives click number
        // 0.02. The tolerance of 0.1 is 0.06 s, about two frames.
        EXPECT_NEAR(clickNumber, std::round(clickNumber), 0.1) << s.index;
    }
}

TEST(NodeSpeed, FollowsTheSpeedScaleAndTheClipRate) {
    EXPECT_FLOAT_EQ(ComputeNodeSpeed(-8.3f, 1.0f, 1.0f), -8.3f);
    // The distance of the scale from 1 counts 1.2 times: 0.8 gives 1 - 0.24 = 0.76 of the base
    // speed, and 1.5 gives 1 + 0.6 = 1.6 times it.
    EXPECT_NEAR(ComputeNodeSpeed(-8.3f, 0.8f, 1.0f), -6.308f, 1e-4);
    EXPECT_NEAR(ComputeNodeSpeed(-8.3f, 1.5f, 1.0f), -13.28f, 1e-4);
}

}  // namespace
