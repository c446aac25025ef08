/*
 * Checks where the play camera stands and how the scene objects around it behave over their
 * lifetime. The placement tests call the blend and position functions directly; the camera tests
 * drive the same placement through the static song-loaded event and collect the goal depth the
 * camera reports back. The remaining tests step a manual clock by hand, so timed hiding, line
 * laying and the single manager instance can be checked frame by frame without real time passing.
 */
#include "chart/playfield/CameraInGame.h"
#include "chart/playfield/CameraPlacement.h"
#include "chart/playfield/FlowLines.h"
#include "chart/playfield/GoTimeLine.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vector3;

float AngleBetween(Vector3 a, Vector3 b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN; the clamp prevents that for parallel vectors.
    return std::acos(std::clamp(Vector3::Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f)) *
           engine::Mathf::Rad2Deg;
}

// The two points differ only in z, by 22.5, so a larger blend moves the camera to a smaller z.
const Vector3 kReference{553.0f, 2.0f, 41.5f};
const Vector3 kOrigin{553.0f, 2.0f, 19.0f};

TEST(CameraPlacementTest, BlendFollowsRateAndSpeedScale) {
    EXPECT_FLOAT_EQ(GetCameraBlend(1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(GetCameraBlend(1.0f, 0.8f), 0.8f);
    // Only half of the rate's excess over 1 counts: 48000 / 44100 is about 1.088, which gives a
    // blend of about 1.044.
    EXPECT_FLOAT_EQ(GetCameraBlend(48000.0f / 44100.0f, 1.0f), 1.0f + (48000.0f / 44100.0f - 1.0f) * 0.5f);
    // The speed scale multiplies the halved rate: (1 + 1 * 0.5) * 1.5 = 2.25.
    EXPECT_FLOAT_EQ(GetCameraBlend(2.0f, 1.5f), 2.25f);
}

TEST(CameraPlacementTest, StandsOnTheLineFromTheReferenceAtX553) {
    // Speed scale 1 at 44,100 Hz: the camera's own position.
    Vector3 same = PlaceCamera(kReference, kOrigin, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(same.x, 553.0f);
    EXPECT_NEAR(same.y, kOrigin.y, 1e-3f);
    EXPECT_NEAR(same.z, kOrigin.z, 1e-3f);

    // Off the x = 553 plane the blend is spherical about the world origin: at 0.8 the point lies 20 %
    // of the way back toward the reference in angle and in length; past 1 it goes on beyond.
    const Vector3 reference{100.0f, 50.0f, 0.0f}, origin{0.0f, 50.0f, 100.0f};
    // Both points have length sqrt(100² + 50²), about 111.8, so the length check below isolates
    // the turn from any change in length.
    const float fullAngle = AngleBetween(reference, origin);
    for (float scale : {0.8f, 1.3f}) {
        Vector3 p = Vector3::SlerpUnclamped(reference, origin, scale);
        EXPECT_NEAR(AngleBetween(origin, p), std::fabs(1.0f - scale) * fullAngle, 1e-2f) << scale;
        EXPECT_NEAR(p.Magnitude(), reference.Magnitude(), 1e-3f) << scale;  // equal lengths stay equal
        Vector3 placed = PlaceCamera(reference, origin, 1.0f, scale);
        // The blended x is replaced by 553 whatever the inputs; only y and z come from the slerp.
        EXPECT_EQ(placed.x, 553.0f);
        EXPECT_FLOAT_EQ(placed.y, p.y);
        EXPECT_FLOAT_EQ(placed.z, p.z);
    }
    // Parallel vectors leave no angle to turn through, so only the length changes: 10 + (20 - 10)
    // * 1.5 = 25.
    EXPECT_NEAR(Vector3::SlerpUnclamped({0, 0, 10}, {0, 0, 20}, 1.5f).z, 25.0f,
                1e-4f);  // length extrapolates

    // Far from the world origin the camera moves almost linearly in depth with the blend.
    for (float blend : {0.8f, 1.1f, 1.5f}) {
        Vector3 p = PlaceCamera(kReference, kOrigin, 1.0f, blend);
        // At blend 1.5 the linear estimate is 41.5 - 22.5 * 1.5 = 7.75; the tolerance covers the
        // slight curve of the slerp.
        EXPECT_NEAR(p.z, kReference.z + (kOrigin.z - kReference.z) * blend, 0.05f) << blend;
    }
}

class CameraInGameTest : public ::testing::Test {
protected:
    CameraInGameTest() {
        // The event is static and outlives each test, and the lambda holds this fixture's address,
        // so the destructor has to remove the listener.
        GameEventManager::UpdateZGoalEffectEvent.AddListener(&listener,
                                                             [this](float z) { goals.push_back(z); });
        engine::GameObject* reference = engine::GameObject::Create("reference");
        reference->GetTransform().SetPosition(kReference);
        engine::GameObject* object = engine::GameObject::Create("camera");
        object->GetTransform().SetPosition(kOrigin);
        camera = object->AddComponent<CameraInGame>();
        camera->cameraReference = &reference->GetTransform();
    }
    ~CameraInGameTest() override { GameEventManager::UpdateZGoalEffectEvent.RemoveListenersOf(&listener); }

    // Declaration order matters: the engine is built from the clock, and both must exist before
    // the constructor body creates objects.
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::Object listener;
    std::vector<float> goals;
    CameraInGame* camera = nullptr;
};

// With no session the speed scale is 1; the goal is always reported 3.46 in front of the camera.
TEST_F(CameraInGameTest, PlacesItselfWhenTheSongIsAnalysed) {
    // No frame has been stepped yet, so the origin is taken as the component is added; that is why
    // the fixture positions the object first.
    EXPECT_EQ(camera->originPos, kOrigin);
    GameEventManager::OnSongLoadedFrequency.Invoke(1.0f);
    Vector3 at = camera->GetTransform().GetPosition();
    EXPECT_NEAR(at.z, kOrigin.z, 1e-3f);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_FLOAT_EQ(goals[0], at.z + 3.46f);

    // The blend of about 1.044 puts z near 18.0, about 1 less than the origin's 19, well clear of
    // the 0.5 margin.
    GameEventManager::OnSongLoadedFrequency.Invoke(48000.0f /
                                                   44100.0f);  // further back, from the same origin
    at = camera->GetTransform().GetPosition();
    EXPECT_LT(at.z, kOrigin.z - 0.5f);
    EXPECT_FLOAT_EQ(goals.back(), at.z + 3.46f);

    camera->SetEnabled(false);
    GameEventManager::OnSongLoadedFrequency.Invoke(1.0f);
    // Still the two reports from before: a disabled camera no longer answers the event.
    EXPECT_EQ(goals.size(), 2u);
}

TEST_F(CameraInGameTest, DecorationsShowForAMomentAndLayTheirLines) {
    engine::GameObject* go = engine::GameObject::Create("go");
    go->AddComponent<GoTimeLine>()->time = 0.5f;
    engine.StepFrames(clock, 1, 0.1);
    EXPECT_FALSE(go->IsActiveSelf());  // hidden when the scene starts
    go->SetActive(true);
    // Four steps of 0.1 stay below the 0.5 s limit; the two after them bring the total to 0.6 and
    // hide the object.
    engine.StepFrames(clock, 4, 0.1);
    EXPECT_TRUE(go->IsActiveSelf());
    engine.StepFrames(clock, 2, 0.1);
    EXPECT_FALSE(go->IsActiveSelf());

    engine::GameObject* flowObject = engine::GameObject::Create("flow");
    // Kept inactive until the prefab and both point lists are filled, because activation lays the
    // lines at once, with no frame stepped.
    flowObject->SetActive(false);
    auto* flow = flowObject->AddComponent<FlowLines>();
    flow->lineRenderer =
        engine::Prefab("line", [](engine::GameObject& root) { root.AddComponent<engine::LineRenderer>(); });
    for (int i = 0; i < 2; ++i) {
        auto* from = engine::GameObject::Create("from");
        from->GetTransform().SetPosition({float(i), 0, 40});
        auto* to = engine::GameObject::Create("to");
        to->GetTransform().SetPosition({float(i), 0, 20});
        flow->origins.push_back(&from->GetTransform());
        flow->points.push_back(&to->GetTransform());
    }
    flowObject->SetActive(true);
    std::vector<engine::LineRenderer*> lines;
    for (const auto& object : engine.GetObjects())
        if (auto* line = object->GetComponent<engine::LineRenderer>())
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // The second pair is checked because its x of 1 tells it apart from the first: each line runs
    // from its origin to the point of the same index.
    EXPECT_EQ(lines[1]->positions, (std::vector<Vector3>{{1, 0, 40}, {1, 0, 20}}));
    EXPECT_EQ(lines[1]->GetTransform().GetPosition(), (Vector3{1, 0, 40}));
}

TEST(IngameManagerTest, OnePerPlaySceneAndNoneAfterIt) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    EXPECT_EQ(IngameManager::GetInstance(), nullptr);
    auto* first = engine::GameObject::Create("a")->AddComponent<IngameManager>();
    engine::GameObject* second = engine::GameObject::Create("b");
    second->AddComponent<IngameManager>();
    // A handle can still be asked after the object is gone, whereas the raw pointer would dangle
    // once the duplicate is destroyed.
    engine::ObjectHandle secondHandle = second->GetHandle();
    engine.StepFrames(clock, 1);
    EXPECT_EQ(IngameManager::GetInstance(), first);
    EXPECT_FALSE(secondHandle.IsAlive());
    engine::Destroy(&first->GetGameObject());
    // The step lets the destruction take effect before the instance is read again.
    engine.StepFrames(clock, 1);
    EXPECT_EQ(IngameManager::GetInstance(), nullptr);
}

}  // namespace
