#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "library/catalogue/EquipmentKinds.h"
#include "play/fx/FingerTrail.h"

#include <gtest/gtest.h>

namespace {

class FingerTrailTest : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the engine exists before the
    // touch source is set and the camera object is created. The camera carries the main camera tag
    // because the tip check looks it up through Camera::GetMain.
    FingerTrailTest() {
        engine::TouchInput::Get().SetSource(&fingers);
        engine::TouchInput::Get().SetMultiTouchEnabled(true);
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();
        engine::PrefabLibrary::Register(engine::Prefab(
            "line", [](engine::GameObject& root) { root.AddComponent<engine::LineRenderer>(); }));
        engine::PrefabLibrary::Register(engine::Prefab("tip", [](engine::GameObject& root) {
            engine::ParticleSettings s;
            // A looping system does not end by itself, so when IsPlaying turns false in a test,
            // the trail has stopped it.
            s.looping = true;
            root.AddComponent<engine::ParticleSystem>(s);
        }));
        equipped.prefab = "line";
        equipped.fxTrail = "tip";
    }
    // The prefab library is reached through static calls, so entries left in it would carry over
    // into the next test.
    ~FingerTrailTest() override { engine::PrefabLibrary::Clear(); }

    // The object is inactive while the component is added, which leaves time to set equippedTrail
    // before activation. The tips are already there when this returns, without a frame being
    // stepped, so the callback has to be in place by then.
    FingerTrail* MakeTrail() {
        auto* object = engine::GameObject::Create("FingerTrail");
        object->SetActive(false);
        auto* trail = object->AddComponent<FingerTrail>();
        trail->equippedTrail = [this] { return &equipped; };
        object->SetActive(true);
        return trail;
    }
    // One frame with every pressed finger moved right by 20 pixels.
    void Swipe(std::initializer_list<int64_t> ids) {
        // The assignment inside the call stores the new position and passes it on in one step.
        // Finger 1 goes from x 100 to 120, then 140 on the next swipe, and the tests can read the
        // current position from the map.
        for (int64_t id : ids) fingers.MoveTo(id, at[id] = at[id] + engine::Vector2{20, 0});
        engine.StepFrames(clock, 1);
    }

    // Declaration order matters here: the engine is constructed from the clock, so the clock has
    // to come first and be destroyed last.
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::ScriptedFingers fingers;
    FingerTrailShopInfo equipped;
    std::map<int64_t, engine::Vector2> at{{1, {100, 100}}, {2, {100, 300}}, {3, {100, 500}}};
};

}  // namespace

TEST_F(FingerTrailTest, AThirdFingerGetsALineButNoTipAndATipFollowsItsOwnFinger) {
    FingerTrail* trail = MakeTrail();
    ASSERT_NE(trail->fxTrail, nullptr);
    ASSERT_NE(trail->fxTrail2, nullptr);
    EXPECT_FALSE(trail->fxTrail->IsPlaying()) << "stopped until a finger goes down";

    for (int64_t id : {1, 2, 3}) fingers.Press(id, at[id]);
    engine.StepFrames(clock, 1);
    Swipe({1, 2, 3});
    Swipe({1, 2, 3});
    EXPECT_EQ(trail->GetVisibleLineCount(), 3);
    EXPECT_TRUE(trail->isHold && trail->isHold2);
    EXPECT_TRUE(trail->fxTrail->IsPlaying() && trail->fxTrail2->IsPlaying());
    std::vector<engine::ParticleSystem*> systems;
    // Searches the whole scene, not just the two tip fields, so that an extra effect started for
    // the third finger would be counted too.
    for (const auto& object : engine.GetObjects())
        if (auto* system = object->GetComponent<engine::ParticleSystem>(); system && system->IsPlaying())
            systems.push_back(system);
    EXPECT_EQ(systems.size(), 2u) << "no tip for the third finger";

    // The first finger lifts: its tip stops; the second keeps its own and stays on its finger.
    fingers.Release(1);
    Swipe({2, 3});
    EXPECT_FALSE(trail->isHold);
    EXPECT_FALSE(trail->fxTrail->IsPlaying());
    EXPECT_TRUE(trail->fxTrail2->IsPlaying());
    // The tip lives in world space, so it is projected back to the screen to compare it with the
    // finger. Finger 2 moves only sideways, so y should still be 300, and z shows the distance
    // from the camera.
    const engine::Vector3 tip =
        engine::Camera::GetMain()->WorldToScreenPoint(trail->fxTrail2->GetTransform().GetPosition());
    EXPECT_NEAR(tip.y, at[2].y, 0.5f);
    EXPECT_NEAR(tip.z, FingerTrail::kTipDepth, 1e-2f);

    fingers.ReleaseAll();
    engine.StepFrames(clock, 20);  // the lines shrink away behind the lifted fingers
    EXPECT_EQ(trail->GetVisibleLineCount(), 0);
    EXPECT_FALSE(trail->fxTrail2->IsPlaying());
}

TEST_F(FingerTrailTest, ATrailWithoutATipEffectShowsItsLineAndSaysSo) {
    // No prefab is registered under this name. It is set before MakeTrail because the tips are
    // looked up while the trail is being made.
    equipped.fxTrail = "nothing";
    engine::Log::ResetCounts();
    FingerTrail* trail = MakeTrail();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_NE(engine::Log::LastLine().find("Slash prefab not include fx Trail"), std::string::npos);
    EXPECT_EQ(trail->fxTrail, nullptr);
    fingers.Press(1, at[1]);
    engine.StepFrames(clock, 1);
    Swipe({1});
    EXPECT_EQ(trail->GetVisibleLineCount(), 1);
}
