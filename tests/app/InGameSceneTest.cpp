// The play scene as built for a play: what nodes, the ray tester and the conductor find in it, and
// that its lanes show where a player can reach them.
#include "app/scenes/PlayfieldLayout.h"
#include "app/scenes/Scenes.h"
#include "chart/NoteController.h"
#include "chart/playfield/IngameManager.h"
#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "play/node/NodeTemplates.h"

#include <gtest/gtest.h>

namespace {

TEST(InGameSceneTest, CarriesThePlayfieldTheConductorAndTheClock) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine.GetSceneManager().RegisterScene(kInGameScene, app::BuildInGameScene);
    ASSERT_TRUE(engine.GetSceneManager().LoadSceneNow(kInGameScene));

    IngameManager* playfield = IngameManager::GetInstance();
    ASSERT_NE(playfield, nullptr);
    EXPECT_NE(playfield->GetAnalysisClock(), nullptr);
    ASSERT_NE(playfield->GetShadownPoint(), nullptr);
    EXPECT_FLOAT_EQ(playfield->GetShadownPoint()->GetPosition().y, app::playfield::kFloorHeight);

    NoteController* conductor = NoteController::GetInstance();
    ASSERT_NE(conductor, nullptr);
    ASSERT_EQ(conductor->spawnPos.size(), 9u);
    auto* templates = dynamic_cast<NodeTemplates*>(conductor->prefabNodes);
    ASSERT_NE(templates, nullptr);
    for (int value = ToInt(TypeDirection::Up); value <= ToInt(TypeDirection::All); ++value)
        EXPECT_NE(templates->FindTemplate(static_cast<TypeDirection>(value)), nullptr) << value;

    // At the goal line the lanes stand in their grid on the screen, apart from one another by more
    // than a node's hit box, so a swipe across one lane's node stays off its neighbours.
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const float goalDepth = GetGoalDepth(camera->GetTransform().GetPosition().z);
    for (int lane = 0; lane < 9; ++lane) {
        engine::Vector3 spawn = conductor->spawnPos[size_t(lane)]->GetPosition();
        EXPECT_EQ(spawn, app::playfield::GetLanePosition(lane));
        engine::Vector3 atGoal = camera->WorldToScreenPoint({spawn.x, spawn.y, goalDepth});
        EXPECT_GT(atGoal.x, 0.0f);
        EXPECT_LT(atGoal.x, float(camera->pixelWidth));
        EXPECT_GT(atGoal.y, 0.0f);
        EXPECT_LT(atGoal.y, float(camera->pixelHeight));
        const int row = lane / 3, column = lane % 3;
        if (column > 0) {
            engine::Vector3 left = camera->WorldToScreenPoint(
                {conductor->spawnPos[size_t(lane - 1)]->GetPosition().x, spawn.y, goalDepth});
            EXPECT_GT(atGoal.x, left.x) << lane;
        }
        if (row > 0) {
            engine::Vector3 above = camera->WorldToScreenPoint(
                {spawn.x, conductor->spawnPos[size_t(lane - 3)]->GetPosition().y, goalDepth});
            EXPECT_LT(atGoal.y, above.y) << lane;
        }
    }
    EXPECT_GT(app::playfield::kLaneColumnSpacing, app::playfield::kNodeHitBox.x);
    EXPECT_GT(app::playfield::kLaneRowSpacing, app::playfield::kNodeHitBox.y);
}

}  // namespace
