/*
 * Tests how a finger movement, given as its last and current positions, is turned into an angle,
 * matched against a wanted direction and sorted into one of eight sectors. The classifier is a
 * component, yet it is queried through static functions, which answer properly only once an
 * instance has been started by an engine frame. The fixture therefore creates one and steps a
 * frame before each test, while the last test builds its own engine to watch the answers before
 * the start, with a duplicate and after destruction.
 */
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "play/swipe/SwipeRunTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;
using T = TypeDirection;

// A movement of 100 pixels whose swipe angle is `degrees` (the angle of last − current, measured
// from +y toward +x; so 180 moves up and −90 moves right).
struct Move {
    Vector2 last, curr;
};
// Builds the vector last − current from the angle and subtracts it from a fixed start. For 180 it
// is about (0, −100), so the finger goes from (640, 360) to (640, 460); for −90 it is (−100, 0)
// and the finger ends at (740, 360).
Move MoveAt(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    Vector2 back{static_cast<float>(100.0 * std::sin(r)), static_cast<float>(100.0 * std::cos(r))};
    Vector2 start{640.0f, 360.0f};
    return {start, start - back};
}

class SwipeRunTimeTest : public ::testing::Test {
protected:
    SwipeRunTimeTest() {
        engine::GameObject::Create("SwipeRunTime")->AddComponent<SwipeRunTime>();
        engine.StepFrames(clock, 1);
    }
    // The engine takes the clock in its constructor, so the clock has to be declared first.
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

TEST_F(SwipeRunTimeTest, AnglesPointBackAlongTheMovement) {
    struct Case {
        Vector2 delta;  // current − last
        float angle;
    };
    // The angle is that of the reversed movement: a delta of (10, 10) gives last − current = (−10,
    // −10), which lies at −135.
    for (const Case& c :
         {Case{{10, 0}, -90}, Case{{-10, 0}, 90}, Case{{0, -10}, 0}, Case{{0, 10}, 180}, Case{{10, 10}, -135},
          Case{{-10, 10}, 135}, Case{{10, -10}, -45}, Case{{-10, -10}, 45}})
        EXPECT_NEAR(SwipeRunTime::GetAngle({100, 100}, Vector2{100, 100} + c.delta), c.angle, 1e-4f)
            << c.delta.x << "," << c.delta.y;
}

// Each direction's accepted range, ends included, with the angles just outside them.
TEST_F(SwipeRunTimeTest, EachDirectionAcceptsItsWindow) {
    struct Case {
        T type;
        double from, to;  // accepted, inclusive (from > to wraps through 180)
    };
    // Up and Down accept 65 degrees to either side of their axis, the other six 40. Up is centred
    // on 180, so its window runs from 115 through 180 to −115. Neighbouring windows overlap, so
    // one movement can satisfy several directions.
    const Case cases[] = {
        {T::UpRight, -175, -95}, {T::UpLeft, 95, 175},  {T::DownRight, -85, -5}, {T::DownLeft, 5, 85},
        {T::Up, 115, -115},      {T::Right, -130, -50}, {T::Down, -65, 65},      {T::Left, 50, 130},
    };
    for (const Case& c : cases) {
        auto accepts = [&](double a) {
            Move m = MoveAt(a);
            return SwipeRunTime::CheckSwipe(m.last, m.curr, c.type);
        };
        EXPECT_TRUE(accepts(c.from)) << GetName(c.type) << " " << c.from;
        EXPECT_TRUE(accepts(c.to)) << GetName(c.type) << " " << c.to;
        // Half a degree outside each end must fail. For Up these are 114.5 and −114.5, both in the
        // gap that the wrapped range leaves open.
        EXPECT_FALSE(accepts(c.from - 0.5)) << GetName(c.type) << " " << c.from - 0.5;
        EXPECT_FALSE(accepts(c.to + 0.5)) << GetName(c.type) << " " << c.to + 0.5;
    }
    for (double a : {-180.0, -90.0, 0.0, 33.0, 179.0}) {
        Move m = MoveAt(a);
        EXPECT_TRUE(SwipeRunTime::CheckSwipe(m.last, m.curr, T::All)) << a;
        EXPECT_FALSE(SwipeRunTime::CheckSwipe(m.last, m.curr, T::None)) << a;
        EXPECT_FALSE(SwipeRunTime::CheckSwipe(m.last, m.curr, T::Bomb)) << a;
    }
}

TEST_F(SwipeRunTimeTest, UpwardDriftMatchesUpUntilItIsMostlyUpRight) {
    // These lean 20 and 70 degrees from straight up toward the right. Up ends at −115, so −160
    // passes and −110 does not, while −110 is still inside UpRight's −175 to −95.
    Move drift20 = MoveAt(-160), drift70 = MoveAt(-110);
    EXPECT_TRUE(SwipeRunTime::CheckSwipe(drift20.last, drift20.curr, T::Up));
    EXPECT_FALSE(SwipeRunTime::CheckSwipe(drift70.last, drift70.curr, T::Up));
    EXPECT_TRUE(SwipeRunTime::CheckSwipe(drift70.last, drift70.curr, T::UpRight));
}

// The 45° sectors; on a boundary between a straight and a diagonal sector the diagonal wins.
TEST_F(SwipeRunTimeTest, DirectionsFallInFortyFiveDegreeSectors) {
    struct Case {
        double angle;
        T direction;
    };
    // Unlike the windows above, the sectors do not overlap. Their boundaries are the odd multiples
    // of 22.5, so Up covers what lies strictly between 157.5 and −157.5 through 180.
    const Case cases[] = {
        {180, T::Up},         {-170, T::Up},    {-157.5, T::UpRight},  {-150, T::UpRight},
        {-112.5, T::UpRight}, {-100, T::Right}, {-67.5, T::DownRight}, {-22.5, T::DownRight},
        {-10, T::Down},       {0, T::Down},     {22.5, T::DownLeft},   {30, T::DownLeft},
        {67.5, T::DownLeft},  {90, T::Left},    {112.5, T::UpLeft},    {157.5, T::UpLeft},
        {160, T::Up},
    };
    for (const Case& c : cases) {
        Move m = MoveAt(c.angle);
        EXPECT_EQ(SwipeRunTime::GetDirection(m.last, m.curr), c.direction) << c.angle;
    }
}

// A plain TEST, since the fixture would already have started a classifier.
TEST(SwipeRunTimeLifeTest, NothingMatchesWithoutAStartedClassifier) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::GameObject* object = engine::GameObject::Create("SwipeRunTime");
    object->AddComponent<SwipeRunTime>();
    Move up = MoveAt(180);
    EXPECT_FALSE(SwipeRunTime::CheckSwipe(up.last, up.curr, T::Up));  // not started yet
    engine.StepFrames(clock, 1);
    EXPECT_TRUE(SwipeRunTime::CheckSwipe(up.last, up.curr, T::Up));
    EXPECT_EQ(SwipeRunTime::listSwipe.size(), 9u);

    engine::GameObject* second = engine::GameObject::Create("SwipeRunTime 2");
    second->AddComponent<SwipeRunTime>();
    // Taken before the frame that destroys the object; afterwards the raw pointer must not be
    // used, but the handle can still be asked.
    const engine::ObjectHandle secondHandle = second->GetHandle();
    engine.StepFrames(clock, 1);
    EXPECT_FALSE(secondHandle.IsAlive());  // a second classifier destroys its own object
    EXPECT_TRUE(SwipeRunTime::CheckSwipe(up.last, up.curr, T::Up));  // the first one still serves

    engine::Destroy(object);
    // The classifier is gone once this frame has run, and the static instance pointer is cleared
    // with it.
    engine.StepFrames(clock, 1);
    EXPECT_EQ(SwipeRunTime::instance, nullptr);
    EXPECT_FALSE(SwipeRunTime::CheckSwipe(up.last, up.curr, T::Up));
    // Without a classifier the two queries differ: CheckSwipe refuses the movement, while
    // GetDirection answers All.
    EXPECT_EQ(SwipeRunTime::GetDirection(up.last, up.curr), T::All);
}

}  // namespace
