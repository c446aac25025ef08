// The floor rungs run toward the player and come back at the far end, fading with distance.
#include "chart/playfield/FloorScroll.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

TEST(FloorScrollTest, ChildrenRunTowardThePlayerAndWrapWithinTheBand) {
    engine::ManualClock time;
    engine::Engine engine{time};
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    auto* scroll = floor->AddComponent<FloorScroll>();
    scroll->speed = 10.0f;
    scroll->nearDepth = 2.0f;
    scroll->length = 60.0f;
    struct Case {
        float depth, seconds, expected;
    } cases[] = {
        {30.0f, 1.0f, 20.0f},   // plain travel
        {3.0f, 0.5f, 58.0f},    // passes the near end, back at the far end
        {10.0f, 13.0f, 60.0f},  // several laps
        {40.0f, 0.0f, 40.0f},   // no time, no move
    };
    for (const Case& c : cases)
        EXPECT_NEAR(scroll->Advance(c.depth, c.seconds), c.expected, 1e-3f) << c.depth;
    EXPECT_FLOAT_EQ(scroll->GetFade(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(scroll->GetFade(62.0f), 0.0f);

    // In the frame loop: a child moves by game time and takes the faded colour; a pause stops it.
    engine::GameObject* rung = engine::GameObject::Create("Rung", &floor->GetTransform());
    rung->GetTransform().SetLocalPosition({0, 0, 32.0f});
    auto* sprite = rung->AddComponent<engine::SpriteRenderer>();
    engine.StepFrames(time, 10, 0.05);
    const float moved = rung->GetTransform().GetLocalPosition().z;
    EXPECT_LT(moved, 32.0f);
    EXPECT_NEAR(sprite->color.a, scroll->GetFade(moved), 1e-5f);
    engine::Time::SetTimeScale(0.0f);
    engine.StepFrames(time, 10, 0.05);
    EXPECT_FLOAT_EQ(rung->GetTransform().GetLocalPosition().z, moved);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
