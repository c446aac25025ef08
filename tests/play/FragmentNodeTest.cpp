/*
 * Checks a cut node's fragment: first the table from direction to cut angle, then one fragment run
 * on a manual clock. The two halves are wired by hand before Init, which turns and shows the
 * parent; stepping frames then moves the halves apart, and the fragment is gone by 0.6 s.
 */
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "play/node/FragmentNode.h"

#include <gtest/gtest.h>

namespace {

using T = TypeDirection;

TEST(FragmentNodeTest, TurnsToTheCutAndThrowsItsHalvesApart) {
    struct Case {
        T type;
        std::optional<float> angle;
    };
    for (Case c : {Case{T::Up, 0.0f}, Case{T::Down, -180.0f}, Case{T::Left, -270.0f}, Case{T::Right, -90.0f},
                   Case{T::UpLeft, -315.0f}, Case{T::UpRight, -45.0f}, Case{T::DownLeft, -225.0f},
                   Case{T::DownRight, -135.0f}, Case{T::All, std::nullopt}, Case{T::Bomb, std::nullopt}})
        EXPECT_EQ(FragmentNode::GetCutAngle(c.type), c.angle) << GetName(c.type);

    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::GameObject* root = engine::GameObject::Create("fragment");
    // Hidden first, so the active check below proves that Init shows it.
    root->SetActive(false);
    auto* fragment = root->AddComponent<FragmentNode>();
    auto half = [&](const char* name, float x) {
        engine::GameObject* o = engine::GameObject::Create(name, &root->GetTransform());
        o->GetTransform().SetLocalPosition({x, 0, 0});
        return o->AddComponent<engine::Rigidbody>();
    };
    fragment->nodeLeft = half("left", -0.1f);
    fragment->nodeRight = half("right", 0.1f);
    fragment->Init(T::Right);
    EXPECT_TRUE(root->IsActiveSelf());
    // The Right cut of -90 degrees reads back as 270.
    EXPECT_NEAR(root->GetTransform().GetEulerAngles().z, 270.0f, 1e-3f);
    // Taken while the object lives: a handle can still be asked after the object is gone, root
    // cannot.
    const engine::ObjectHandle handle = root->GetHandle();

    engine.StepFrames(clock, 5, 0.02);
    engine::Vector3 left = fragment->nodeLeft->GetTransform().GetPosition();
    engine::Vector3 right = fragment->nodeRight->GetTransform().GetPosition();
    EXPECT_GT(engine::Vector3::Distance(left, right), 0.2f);  // pushed apart
    EXPECT_GT(fragment->nodeLeft->angularVelocity.Magnitude(), 0.0f);
    engine.StepFrames(clock, 25, 0.02);  // 0.6 s in all
    EXPECT_FALSE(handle.IsAlive());
}

}  // namespace
