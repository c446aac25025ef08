// A centre-lane node flown through the play scene's own layout reaches the goal line at its index
// frame, for every speed scale the game uses and for 44,100 Hz and 48,000 Hz clips.
#include "app/scenes/Playfield.h"
#include "app/scenes/PlayfieldLayout.h"
#include "chart/NoteController.h"
#include "chart/analyser/AnalysisEventProvider.h"
#include "chart/analysis/AnalysisFrames.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameManager.h"
#include "testkit/PlayRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kCentreLane = 4;
constexpr int32_t kMadeAt = 10;  // the report during which the chart makes the node

struct Flight {
    float goalDepth = 0.0f;  // as the camera reported it
    float nodeDepth = 0.0f;  // at the report of the node's index
};

// One play at 60 game frames per second: the song's frames are heard as the analysis service counts
// them for the clip's rate, and reported at the end of each game frame.
Flight Fly(float scaleGameSpeed, int sampleRate) {
    engine::ManualClock time;
    engine::Engine engine{time};
    GameManager* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    session->ScaleGameSpeed = scaleGameSpeed;
    app::PlayfieldObjects playfield = app::BuildPlayfield();
    testkit::ManualAnalysisClock clock;
    playfield.ingameManager->analysisClock = &clock;
    engine::Object listener;
    Flight flight;
    GameEventManager::UpdateZGoalEffectEvent.AddListener(&listener, [&](float z) { flight.goalDepth = z; });

    const float frequency = static_cast<float>(sampleRate) / 44100.0f;
    engine.StepFrames(time, 1, 1.0 / 60.0);
    GameEventManager::OnSongLoadedFrequency.Invoke(frequency);
    GameEventManager::UpdateZGoalEffectEvent.RemoveListenersOf(&listener);

    const int32_t index = kMadeAt + AnalysisEventProvider::kTargetOffset;
    const float speed = ComputeNodeSpeed(NoteController::kOriginSpeedNode, scaleGameSpeed, frequency);
    Node* node = nullptr;
    clock.timing.AddListener(&listener, [&](int32_t frame, float) {
        if (frame == kMadeAt) {
            NodeSpawn spawn{TypeDirection::Up,
                            playfield.spawnPos[kCentreLane]->GetPosition(),
                            index,
                            speed,
                            kCentreLane,
                            false,
                            5,
                            20,
                            1.0f};
            playfield.nodeTemplates->SpawnNode(spawn);
            for (const auto& object : engine.GetObjects())
                if (Node* n = object->GetComponent<Node>(); n && object->IsActiveInHierarchy())
                    node = n;
        }
        if (frame == index && node)
            flight.nodeDepth = node->GetTransform().GetPosition().z;
    });
    const double frameSeconds = analysis::GetAnalysisFrameSize(sampleRate) / static_cast<double>(sampleRate);
    const double songStart = engine.GetTimeState().time;
    while (clock.lastReported < index) {
        engine.StepFrames(time, 1, 1.0 / 60.0);
        clock.current =
            static_cast<int32_t>(std::floor((engine.GetTimeState().time - songStart) / frameSeconds + 1e-9));
        clock.ReportUpTo(clock.current);
    }
    EXPECT_NE(node, nullptr);
    return flight;
}

TEST(PlayfieldFlightTest, NodesReachTheGoalLineAtTheirIndexFrame) {
    for (int sampleRate : {44100, 48000})
        for (float scale : {0.8f, 0.9f, 1.0f, 1.1f, 1.3f, 1.5f}) {
            Flight flight = Fly(scale, sampleRate);
            EXPECT_NEAR(flight.nodeDepth, flight.goalDepth, 0.5f) << sampleRate << " Hz, speed scale " << scale;
        }
}

}  // namespace
