/*
 * Runs the chart components inside a real engine with two small scenes, Home and InGame, and
 * checks which nodes they ask for. Home supplies the pattern library; the song and the generator
 * draw their waves from it, and a recording spawner takes the resulting nodes in place of the play
 * scene. Tests that need patterns therefore load Home and step a frame before they release
 * anything. Seeds are fixed after that, so the drawn patterns repeat from run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "chart/combo/ComboEditor.h"
#include "chart/NoteController.h"
#include "chart/combo/ComboManager.h"
#include "chart/generated/RandomNodeData.h"
#include "chart/song/Song.h"
#include "engine/Engine.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Stands in for the play scene's node templates: records every node asked for.
class RecordingSpawner final : public NodeSpawner {
public:
    // Keeps a copy in call order, so tests can look at a spawn after the call that made it has
    // returned.
    void SpawnNode(const NodeSpawn& spawn) override { spawns.push_back(spawn); }
    std::vector<NodeSpawn> spawns;
};

// Counts stored entries, not distinct patterns: one that is filed under three levels adds three.
// The expected 149 is 128 single entries plus 7 * 3.
size_t CountPatterns(const ComboLibrary& library) {
    size_t count = 0;
    for (int32_t length = 1; length <= library.GetMaxStackCombo(); ++length) {
        count += library.GetPack(length).combos.size();
    }
    return count;
}

class ChartComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = engine.GetSceneManager();
        scenes.RegisterScene("Home", [](engine::Scene&) {
            GameObject* combos = GameObject::Create("Combos");
            combos->AddComponent<ComboManager>();
            combos->AddComponent<ComboEditor>();
        });
        scenes.RegisterScene("InGame", [](engine::Scene&) {
            GameObject::Create("Generator")->AddComponent<RandomNodeData>();
        });
    }

    // Lane spawn points 0..8: x = column, y = row, z = 40.
    static std::array<Vector3, 9> Lanes() {
        std::array<Vector3, 9> lanes;
        for (int lane = 0; lane < 9; ++lane) {
            // Integer division gives the row: lane 5 lands at x = 2, y = 1.
            lanes[size_t(lane)] = Vector3(float(lane % 3), float(lane / 3), 40.0f);
        }
        return lanes;
    }

    // Declared before the engine, which is built from it, and so also destroyed after it.
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

TEST_F(ChartComponentsTest, LibraryIsFiledOnceAndSurvivesSceneLoads) {
    auto& scenes = engine.GetSceneManager();
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    engine.StepFrames(clock, 1);  // the editor files the patterns when it starts
    ComboManager* manager = ComboManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(ComboEditor::GetInstance(), nullptr);
    EXPECT_EQ(CountPatterns(manager->GetLibrary()), 149u);  // 135 filed, the 7 of level All thrice

    scenes.LoadSceneNow("InGame");
    engine.StepFrames(clock, 1);
    EXPECT_EQ(ComboManager::GetInstance(), manager);

    // Home again: its new pair are second instances and go without filing anything.
    scenes.LoadSceneNow("Home");
    // Had the second editor filed its patterns too, the count below would rise above 149.
    engine.StepFrames(clock, 2);
    EXPECT_EQ(ComboManager::GetInstance(), manager);
    EXPECT_EQ(CountPatterns(manager->GetLibrary()), 149u);
}

TEST_F(ChartComponentsTest, CatalogueChartCreatesNodesAtTheLanesOfEachWave) {
    engine.GetSceneManager().LoadSceneNow("Home");
    engine.StepFrames(clock, 1);
    ComboManager::GetInstance()->SetSeed(3);

    Song song;
    song.ModeDifficult = SongLevel::Hard;
    song.txtAssetSignNode = "Song,onset,200,210,400,";
    RecordingSpawner spawner;
    song.Init(&spawner);
    const auto lanes = Lanes();
    std::vector<int32_t> releasedAt;
    // Stepping by one from before the first frame to past the last makes each frame come due
    // exactly at its own index.
    for (int32_t index = 150; index < 500; ++index) {
        // A wave may spawn several nodes, so comparing sizes around the call records its index
        // once.
        const size_t before = spawner.spawns.size();
        ReleaseSongFrame(song, lanes, index, -8.3f);
        if (spawner.spawns.size() > before) {
            releasedAt.push_back(index);
        }
    }
    EXPECT_EQ(releasedAt, (std::vector<int32_t>{200, 210, 400}));
    for (const NodeSpawn& spawn : spawner.spawns) {
        EXPECT_EQ(spawn.position, lanes[size_t(spawn.idLane)]);
        EXPECT_FLOAT_EQ(spawn.speed, -8.3f);
        EXPECT_EQ(spawn.rank, 5);
        EXPECT_EQ(spawn.strength, 20);
        EXPECT_FLOAT_EQ(spawn.scaleFrequency, 1.0f);
        EXPECT_FALSE(spawn.isGift);
        EXPECT_GE(spawn.idLane, 3);  // patterns use the middle and bottom rows only
    }
}

TEST_F(ChartComponentsTest, GeneratorCreatesGiftFreeNodesWithTheClipsFrequencyScale) {
    auto& scenes = engine.GetSceneManager();
    scenes.LoadSceneNow("Home");
    engine.StepFrames(clock, 1);
    ComboManager::GetInstance()->SetSeed(9);
    // The manager made in Home outlives this load, so the seed set above still applies to the
    // generator.
    scenes.LoadSceneNow("InGame");
    engine.StepFrames(clock, 1);
    auto* generator = engine::FindGameObject("Generator")->GetComponent<RandomNodeData>();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->GetLastIndexNode(), 0);

    RecordingSpawner spawner;
    generator->Init(&spawner);
    const auto lanes = Lanes();
    const float scale = 48000.0f / 44100.0f;
    std::vector<int32_t> indexes;
    // 103 is only 3 after 100 and gives nothing, while 104 is 4 after and does; 121 follows 120
    // too closely.
    for (int32_t frame : {100, 103, 104, 120, 121}) {
        generator->CreateNode(lanes, frame, -9.2f, scale, 4, SongLevel::Legend);
    }
    for (const NodeSpawn& spawn : spawner.spawns) {
        // Nodes of one wave arrive together with the same index, so skipping repeats leaves one
        // entry per wave.
        if (indexes.empty() || indexes.back() != spawn.index) {
            indexes.push_back(spawn.index);
        }
        EXPECT_EQ(spawn.rank, 0);
        EXPECT_EQ(spawn.strength, 0);
        EXPECT_FLOAT_EQ(spawn.scaleFrequency, scale);
        EXPECT_FALSE(spawn.isGift);
    }
    EXPECT_EQ(indexes, (std::vector<int32_t>{100, 104, 120}));
    EXPECT_EQ(generator->GetLastIndexNode(), 120);
}

TEST_F(ChartComponentsTest, WithoutTheLibraryNothingIsCreatedAndNothingCrashes) {
    Song song;
    song.txtAssetSignNode = "Song,onset,100,";
    RecordingSpawner spawner;
    song.Init(&spawner);
    const auto lanes = Lanes();
    // Home has not been loaded in this test, so there is no pattern library to draw from.
    ReleaseSongFrame(song, lanes, 100, -8.3f);
    EXPECT_TRUE(spawner.spawns.empty());

    // A lane list too short for the wave leaves the missing lanes out.
    engine.GetSceneManager().LoadSceneNow("Home");
    engine.StepFrames(clock, 1);
    song.Init(&spawner);
    ReleaseSongFrame(song, std::span<const Vector3>(lanes.data(), 3), 100, -8.3f);
    EXPECT_TRUE(spawner.spawns.empty());  // lanes 0..2 are never used by the built-in patterns
    // The frame is used up even though its nodes had no lanes, which tells a dropped wave from one
    // that was never released.
    EXPECT_EQ(song.songSignNode->GetListNodeCount(), 0);
}

}  // namespace
