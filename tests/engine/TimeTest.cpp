/*
 * Drives the engine with a hand-set clock and checks how frame time turns into fixed steps, scaled
 * time and unscaled time. A component counts its fixed steps, and the tests compare that count
 * with the clock.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FixedCounter : public Component {
public:
    int steps = 0;
    float lastFixedDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        lastFixedDelta = Time::GetDeltaTime();
    }
};

TEST(TimeTest, FixedStepsCarryTheRemainderAndFollowTheTimeScale) {
    ManualClock clock;
    Engine engine(clock);
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    // 1 s at 60 fps: 50 fixed steps, none lost to rounding.
    engine.StepFrames(clock, 60);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);
    EXPECT_NEAR(Time::GetTime(), 1.0, 1e-9);

    Time::SetTimeScale(0.0f);
    engine.StepFrames(clock, 60);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_NEAR(Time::GetTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::GetUnscaledTime(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.0f);

    // At half scale, 1 s of clock gives 0.5 s of game time. That is 25 more steps of 0.02 s, so
    // the count goes from 50 to 75.
    Time::SetTimeScale(0.5f);
    engine.StepFrames(clock, 60);
    EXPECT_EQ(counter->steps, 75);
}

TEST(TimeTest, AStallAdvancesGameTimeByAtMostTheMaximumDelta) {
    ManualClock clock;
    Engine engine(clock);
    // One frame of 5 s.
    engine.StepFrames(clock, 1, 5.0);
    EXPECT_NEAR(Time::GetTime(), Time::kMaximumDeltaTime, 1e-9);
    EXPECT_NEAR(Time::GetUnscaledTime(), 5.0, 1e-9);
    clock.Set(1.0);  // a clock that goes backwards does not make time run backwards
    engine.Step();
    EXPECT_GE(Time::GetUnscaledDeltaTime(), 0.0f);
}

}  // namespace
