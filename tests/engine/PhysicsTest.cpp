#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void Frames(int n) { engine.StepFrames(clock, n, 0.02); }

    ManualClock clock;
    Engine engine{clock};
};

// The scene of the ray table, seen from above (x right, z up the page), all at y = 0 unless noted:
//
//   z 20   [wall: box 12 × 10 × 1, tag "Wall"]
//   z 10   (ball r 1 at x 0)      [turned: box 2 × 2 × 2 at x 5, turned 45° about y, scaled 2 in x]
//   z  5   [near: box 1 × 1 × 1, tag "Node"]          [off: like near, at x −5, inactive]
TEST_F(PhysicsTest, RaysHitTheNearestShapeTheyEnter) {
    auto make = [](const char* name, const char* tag, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->SetTag(tag);
        o->GetTransform().SetPosition(at);
        return o;
    };
    make("wall", "Wall", {0, 0, 20})->AddComponent<BoxCollider>()->size = {12, 10, 1};
    make("ball", "Untagged", {0, 0, 10})->AddComponent<SphereCollider>()->radius = 1.0f;
    GameObject* turned = make("turned", "Node", {5, 0, 10});
    turned->AddComponent<BoxCollider>()->size = {2, 2, 2};
    turned->GetTransform().SetEulerAngles({0, 45, 0});
    turned->GetTransform().SetLocalScale({2, 1, 1});
    make("near", "Node", {0, 0.8f, 5})->AddComponent<BoxCollider>();
    GameObject* off = make("off", "Node", {-5, 0, 5});
    off->AddComponent<BoxCollider>();
    off->SetActive(false);

    // Turned 45°, the turned box's 4 × 2 base is entered where its short side is: √2 from its centre.
    const float diag = std::sqrt(2.0f);
    struct Case {
        const char* what;
        Ray ray;
        const char* hit;  // nullptr: nothing
        float distance;
    };
    const Case cases[] = {
        {"straight on into the near box", Ray({0, 0.8f, 0}, {0, 0, 1}), "near", 4.5f},
        {"just under the near box, into the ball", Ray({0, 0.2f, 0}, {0, 0, 1}), "ball",
         10.0f - std::sqrt(1.0f - 0.04f)},
        {"past the ball's side, into the wall", Ray({1.5f, 0, 0}, {0, 0, 1}), "wall", 19.5f},
        {"the inactive box is not there", Ray({-5, 0, 0}, {0, 0, 1}), "wall", 19.5f},
        {"from the side into the turned, scaled box", Ray({20, 0, 10}, {-1, 0, 0}), "turned", 15.0f - diag},
        {"pointing away from everything", Ray({0, 0, 0}, {0, 0, -1}), nullptr, 0},
        {"starting inside the ball sees the wall", Ray({0, 0, 10}, {0, 0, 1}), "wall", 9.5f},
        {"sideways at z 30 misses", Ray({-20, 0, 30}, {1, 0, 0}), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast(c.ray, hit);
        ASSERT_EQ(found, c.hit != nullptr) << c.what;
        if (!found)
            continue;
        EXPECT_EQ(hit.GetName(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(Vector3::Distance(hit.point, c.ray.GetPoint(c.distance)), 0.0f, 1e-3f) << c.what;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0.8f, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.GetTag(), "Node");
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0.8f, 0}, {0, 0, 1}), hit, 4.0f));  // out of reach
}

// The sphere round a box only ever turns away rays the box test misses, whatever the hierarchy:
// boxes under turned and unevenly scaled parents, off-centre, thin, flat; rays grazing their edges.
TEST_F(PhysicsTest, TheBoundingSphereTurnsAwayOnlyRaysThatMiss) {
    Transform& root = GameObject::Create("root")->GetTransform();
    root.SetPosition({3, -2, 40});
    root.SetEulerAngles({10, 30, -20});
    root.SetLocalScale({1.5f, 0.5f, 2});
    Transform& arm = GameObject::Create("arm", &root)->GetTransform();
    arm.SetLocalPosition({2, 1, -3});
    arm.SetLocalEulerAngles({0, -60, 45});
    arm.SetLocalScale({0.3f, 3, 1});
    struct Box {
        Transform* parent;
        Vector3 at, center, size;
    };
    const Box boxes[] = {
        {&root, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {&arm, {1, -1, 2}, {0.5f, 0, -0.25f}, {2, 0.1f, 1}},
        {&arm, {-2, 2, 0}, {0, 0, 0}, {4, 4, 0}},
        {nullptr, {0, 0, 30}, {1, 1, 1}, {0.2f, 6, 0.2f}},
    };
    std::vector<const BoxCollider*> colliders;
    for (const Box& b : boxes) {
        GameObject* o = GameObject::Create("box", b.parent);
        o->GetTransform().SetLocalPosition(b.at);
        auto* box = o->AddComponent<BoxCollider>();
        box->center = b.center;
        box->size = b.size;
        colliders.push_back(box);
    }
    int hits = 0, turnedAway = 0;
    for (const BoxCollider* box : colliders) {
        // Rays from two eyes towards points on and just around the box's corners and faces.
        const Transform& t = box->GetTransform();
        for (Vector3 eye : {Vector3{0, 0, 0}, Vector3{20, 15, 10}})
            for (float u : {-0.6f, -0.5f, -0.4999f, 0.0f, 0.4999f, 0.5f, 0.6f})
                for (float v : {-0.6f, -0.5f, 0.0f, 0.5f, 0.5001f, 0.6f})
                    for (float w : {-0.5f, 0.0f, 0.5f, 3.0f}) {
                        const Vector3 local = box->center + Vector3::Scale(box->size, {u, v, w});
                        const Ray ray(eye, t.TransformPoint(local) - eye);
                        const bool hit = box->IntersectBox(ray).has_value();
                        hits += hit;
                        if (box->IsSurelyMissedBy(ray)) {
                            ++turnedAway;
                            EXPECT_FALSE(hit) << "a ray towards " << u << ", " << v << ", " << w;
                        }
                        EXPECT_EQ(box->IntersectRay(ray), box->IntersectBox(ray));
                    }
    }
    // Both kinds are there, or the test shows nothing.
    EXPECT_GT(hits, 100);
    EXPECT_GT(turnedAway, 100);
}

TEST_F(PhysicsTest, CollidersLeaveWithTheirObject) {
    GameObject* box = GameObject::Create("box");
    box->AddComponent<BoxCollider>();
    box->GetTransform().SetPosition({0, 0, 3});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    box->SetActive(true);
    Destroy(box);
    Frames(1);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(engine.GetService<PhysicsScene>().GetColliderCount(), 0u);
}

// Screen points and world points meet: a point shown at some pixel lies on the ray through it.
TEST_F(PhysicsTest, CameraRaysPassThroughWhatTheScreenShows) {
    GameObject* object = GameObject::Create("camera");
    object->SetTag(Camera::kMainCameraTag);
    object->GetTransform().SetPosition({553, 2, 19});
    object->GetTransform().SetEulerAngles({10, -20, 0});
    Camera* camera = object->AddComponent<Camera>();
    camera->SetScreenSize(1280, 720);
    EXPECT_EQ(Camera::GetMain(), camera);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1280.0f / 720.0f);

    // The centre of the screen looks straight ahead; the top edge is half the field of view up.
    Ray centre = camera->ScreenPointToRay({640, 360});
    EXPECT_NEAR(Vector3::Dot(centre.direction, object->GetTransform().Forward()), 1.0f, 1e-5f);
    Ray top = camera->ScreenPointToRay({640, 720});
    EXPECT_NEAR(std::acos(Vector3::Dot(top.direction, centre.direction)) * Mathf::Rad2Deg, 30.0f, 1e-3f);
    EXPECT_GT(Vector3::Dot(top.direction, object->GetTransform().Up()), 0.0f);

    for (Vector3 world : {Vector3{553, 2, 30}, Vector3{550, 0.5f, 40}, Vector3{556, 3, 25}}) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        ASSERT_GT(screen.z, 0.0f);
        Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        Vector3 toPoint = world - ray.origin;
        float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), world), 0.0f, 2e-3f);
    }
    object->SetTag("Untagged");
    EXPECT_EQ(Camera::GetMain(), nullptr);
}

TEST_F(PhysicsTest, BodiesFallAndTakeForcesOverOneStep) {
    GameObject* object = GameObject::Create("half");
    Rigidbody* body = object->AddComponent<Rigidbody>();
    body->mass = 2.0f;
    Frames(1);  // Start
    body->AddForce({100, 0, 0});
    Frames(1);
    EXPECT_NEAR(body->velocity.x, 100.0f / 2.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(body->velocity.y, Rigidbody::kGravity * 0.02f * 2.0f, 1e-5f);  // two steps of gravity
    Frames(1);
    EXPECT_NEAR(body->velocity.x, 1.0f, 1e-5f);  // the force acted once
    EXPECT_LT(object->GetTransform().GetPosition().y, 0.0f);
}

}  // namespace
