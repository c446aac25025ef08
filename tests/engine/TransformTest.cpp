/*
 * Checks positions, rotations and scales through a parent chain, both against hand-worked numbers
 * and against a fresh walk up the chain. The walk test reads every world value, makes one change,
 * then reads everything again, so a value left over from before the change shows up as a
 * difference. The last test covers interpolation along an arc and the conversion between
 * quaternions and Euler angles.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10, which
    // gives x = 12.
    child.SetLocalPosition({0, 0, 1});
    // y 90°: forward (z) turns to +x; scale 2.
    ExpectNear(child.GetPosition(), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), {0, 0, 1});

    // Leaving the parent keeps the world pose, so the parent's scale of 2 moves into the child's
    // own scale.
    child.SetParent(nullptr);
    ExpectNear(child.GetPosition(), {12, 0, 0});
    ExpectNear(child.GetLossyScale(), {2, 2, 2});
    // Here the local values stay instead: 12 is now measured in the parent's space, and the world
    // position changes.
    child.SetParent(&parent, /*worldPositionStays=*/false);
    ExpectNear(child.GetLocalPosition(), {12, 0, 0});
    EXPECT_EQ(parent.Find("child"), &child);
    // The child is already under the parent at this point, so this would close a loop.
    parent.SetParent(&child);  // a cycle is refused
    EXPECT_EQ(parent.GetParent(), nullptr);
}

// World values by a walk up the chain that keeps nothing: what every kept value must equal exactly.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // The product, up the chain, of each transform's largest absolute axis scale. A scale of
    // (-0.5, 4, 1) contributes 4.
    float scaleBound;
};

Pose Walk(const Transform& t) {
    const Vector3 s = t.GetLocalScale();
    const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Transform* parent = t.GetParent();
    if (!parent)
        return {t.GetLocalPosition(), t.GetLocalRotation(), s, largest};
    const Pose above = Walk(*parent);
    // The rotation from above stands on the left, because quaternion products do not commute.
    return {parent->TransformPoint(t.GetLocalPosition()), above.rotation * t.GetLocalRotation(),
            Vector3::Scale(above.scale, s), above.scaleBound * largest};
}

TEST(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
    ManualClock clock;
    Engine engine(clock);
    Transform& root = GameObject::Create("root")->GetTransform();
    Transform& mid = GameObject::Create("mid", &root)->GetTransform();
    Transform& leaf = GameObject::Create("leaf", &mid)->GetTransform();
    Transform& other = GameObject::Create("other")->GetTransform();
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalEulerAngles({10, 20, 30});
    mid.SetLocalPosition({0, 1, 0});
    mid.SetLocalScale({2, 1, 3});
    leaf.SetLocalPosition({0.5f, 0, 2});
    other.SetLocalPosition({-4, 0, 1});
    other.SetLocalEulerAngles({0, 0, 45});

    // clang-format off
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root local position", [&] { root.SetLocalPosition({5, -1, 0}); }},
        {"root local rotation", [&] { root.SetLocalEulerAngles({0, 90, 0}); }},
        {"root local scale", [&] { root.SetLocalScale({1, 2, 0.5f}); }},
        {"mid local scale", [&] { mid.SetLocalScale({-0.5f, 4, 1}); }},
        {"mid world position", [&] { mid.SetPosition({3, 3, 3}); }},
        {"mid world rotation", [&] { mid.SetRotation(Quaternion::Euler({45, 0, 0})); }},
        {"mid translated", [&] { mid.Translate({0, 0, 1}); }},
        {"leaf local rotation", [&] { leaf.SetLocalEulerAngles({0, 0, 90}); }},
        {"mid moved under another parent", [&] { mid.SetParent(&other); }},
        {"mid moved under another, local values kept", [&] { mid.SetParent(&root, false); }},
        {"mid made a root", [&] { mid.SetParent(nullptr); }},
        {"mid back under root", [&] { mid.SetParent(&root); }},
        {"other changed while mid is under root", [&] { other.SetLocalPosition({9, 9, 9}); }},
    };
    // clang-format on
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        for (Transform* t : {&root, &mid, &leaf, &other}) {  // every value read, so every one is kept
            (void)t->GetPosition();
            (void)t->GetRotation();
            (void)t->GetLossyScale();
            (void)t->GetScaleBound();
        }
        change();
        // All four are compared, including those the change should not have touched.
        for (Transform* t : {&root, &mid, &leaf, &other}) {
            SCOPED_TRACE(t->GetGameObject().GetName());
            const Pose fresh = Walk(*t);
            EXPECT_TRUE(t->GetPosition() == fresh.position);
            EXPECT_TRUE(t->GetRotation() == fresh.rotation);
            EXPECT_TRUE(t->GetLossyScale() == fresh.scale);
            EXPECT_EQ(t->GetScaleBound(), fresh.scaleBound);
        }
    }
}

TEST(TransformTest, SlerpOfFarPointsMovesAlongAnArc) {
    Vector3 a{553, 0, -10};
    Vector3 b{553, 0, 10};
    Vector3 mid = Vector3::Slerp(a, b, 0.5f);
    // Both points are about 553.09 from the origin. The middle of the straight line would be (553,
    // 0, 0), about 0.09 too short and outside the tolerance.
    EXPECT_NEAR(mid.Magnitude(), a.Magnitude(), 1e-2f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-3f);
    Quaternion q = Quaternion::Euler({30, 45, 60});
    // Compares what the rotations do to a vector, since different angles or quaternions can
    // describe the same rotation.
    ExpectNear(Quaternion::Euler(q.EulerAngles()) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
}

}  // namespace
