#include "engine/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, HierarchyComposesAndReparentingKeepsTheWorldPose) {
    ManualClock clock;
    Engine engine(clock);
    Transform& parent = GameObject::Create("parent")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("child", &parent)->GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // y 90°: forward (z) turns to +x; scale 2.
    ExpectNear(child.GetPosition(), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), {0, 0, 1});

    child.SetParent(nullptr);
    ExpectNear(child.GetPosition(), {12, 0, 0});
    ExpectNear(child.GetLossyScale(), {2, 2, 2});
    child.SetParent(&parent, /*worldPositionStays=*/false);
    ExpectNear(child.GetLocalPosition(), {12, 0, 0});
    EXPECT_EQ(parent.Find("child"), &child);
    parent.SetParent(&child);  // a cycle is refused
    EXPECT_EQ(parent.GetParent(), nullptr);
}

TEST(TransformTest, SlerpOfFarPointsMovesAlongAnArc) {
    Vector3 a{553, 0, -10};
    Vector3 b{553, 0, 10};
    Vector3 mid = Vector3::Slerp(a, b, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), a.Magnitude(), 1e-2f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-3f);
    Quaternion q = Quaternion::Euler({30, 45, 60});
    ExpectNear(Quaternion::Euler(q.EulerAngles()) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
}

}  // namespace
