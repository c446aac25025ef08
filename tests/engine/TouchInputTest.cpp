#include "engine/Engine.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TouchInputTest : public ::testing::Test {
protected:
    TouchInputTest() {
        input.SetSource(&fingers);
        input.SetMultiTouchEnabled(true);
        input.fingerDown.AddListener(&listener, [this](const Finger& f) { Add("down", f); });
        input.fingerUpdate.AddListener(&listener, [this](const Finger& f) { Add("update", f); });
        input.fingerUp.AddListener(&listener, [this](const Finger& f) { Add("up", f); });
    }
    void Add(const char* what, const Finger& f) {
        std::string line = std::string(what) + " " + std::to_string(f.Index);
        if (f.HasMoved())
            line += " moved";
        heard.push_back(line);
    }
    std::vector<std::string> Frame() {
        heard.clear();
        engine.StepFrames(clock, 1);
        return heard;
    }

    ManualClock clock;
    // Members are built in declaration order, so the engine exists before TouchInput::Get() is
    // called below.
    Engine engine{clock};
    ScriptedFingers fingers;
    TouchInput& input = TouchInput::Get();
    Object listener;
    std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

// Frame by frame, with platform contact ids a, b, c (101, 102, 103):
//
//   frame:  1        2         3              4                     5
//   a:      down     moves     held           lifted                -
//   b:      -        down      moves          held                  held
//   c:      -        -         -              down (takes a's 0)    moves
TEST_F(TouchInputTest, FingersKeepStableNumbersAndAreReportedEveryFrame) {
    fingers.Press(101, {10, 10});
    EXPECT_EQ(Frame(), (Lines{"down 0", "update 0"}));
    fingers.MoveTo(101, {20, 10});
    fingers.Press(102, {500, 500});
    // Finger 1 goes down before finger 0 is updated: the down events come ahead of the updates.
    EXPECT_EQ(Frame(), (Lines{"down 1", "update 0 moved", "update 1"}));
    fingers.MoveTo(102, {510, 505});
    EXPECT_EQ(Frame(), (Lines{"update 0", "update 1 moved"}));
    const Finger* b = input.FindFinger(1);
    ASSERT_NE(b, nullptr);
    // The last position is the one of the frame before. It equals the start here because the
    // finger has moved once.
    EXPECT_EQ(b->LastScreenPosition, (Vector2{500, 500}));
    EXPECT_EQ(b->ScreenPosition, (Vector2{510, 505}));
    EXPECT_EQ(b->StartScreenPosition, (Vector2{500, 500}));

    fingers.Release(101);
    fingers.Press(103, {300, 300});
    // Number 0 is freed and taken again within one frame, so its up must come before the new down.
    EXPECT_EQ(Frame(), (Lines{"up 0", "down 0", "update 1", "update 0"}));
    // The list keeps going-down order: b, then the new finger 0.
    EXPECT_EQ(input.GetListPosition(1), 0);
    EXPECT_EQ(input.GetListPosition(0), 1);
    EXPECT_EQ(input.GetListPosition(5), -1);

    fingers.MoveTo(103, {310, 300});
    EXPECT_EQ(Frame(), (Lines{"update 1", "update 0 moved"}));
    input.SetSource(nullptr);                           // nothing touches any more
    EXPECT_EQ(Frame(), (Lines{"up 1", "up 0 moved"}));  // as last reported
    EXPECT_TRUE(input.GetFingers().empty());
}

// Whoever subscribes first hears each finger's report first, finger by finger.
TEST_F(TouchInputTest, EachFingerIsReportedToEverySubscriberBeforeTheNextFinger) {
    Object first, second;
    Lines order;
    input.fingerUpdate.AddListener(
        &first, [&](const Finger& f) { order.push_back("first " + std::to_string(f.Index)); });
    input.fingerUpdate.AddListener(
        &second, [&](const Finger& f) { order.push_back("second " + std::to_string(f.Index)); });
    // The fixture's own listener hears these too, but writes to heard, not to order.
    fingers.Press(1, {0, 0});
    fingers.Press(2, {5, 5});
    Frame();
    EXPECT_EQ(order, (Lines{"first 0", "second 0", "first 1", "second 1"}));
}

// Multi-touch off (the engine's default), one finger at a time: a contact that comes down beside
// the finger stays out until it lifts, even once the finger is gone. Contacts a, b, c, d.
//
//   frame:   1          2       3         4       5                6 (multi-touch on)
//   a:       down       held    lifted    -       -                -
//   b:       down       held    held      held    lifted           -
//   c:       -          -       -         -       down (finger 0)  held
//   d:       -          -       -         -       -                down (finger 1)
TEST_F(TouchInputTest, WithoutMultiTouchOnlyTheFirstContactIsAFinger) {
    EXPECT_FALSE(TouchInput(engine).IsMultiTouchEnabled());
    input.SetMultiTouchEnabled(false);
    std::vector<int32_t> reporting;  // the finger each update says it is about
    Object probe;
    input.fingerUpdate.AddListener(&probe, [&](const Finger&) {
        reporting.push_back(input.GetReportingFinger() ? input.GetReportingFinger()->Index : -1);
    });
    fingers.Press(1, {10, 10});
    fingers.Press(2, {20, 20});
    EXPECT_EQ(Frame(), (Lines{"down 0", "update 0"}));
    EXPECT_EQ(Frame(), (Lines{"update 0"}));
    fingers.Release(1);
    EXPECT_EQ(Frame(), (Lines{"up 0"}));
    EXPECT_EQ(Frame(), Lines{});
    fingers.Release(2);
    fingers.Press(3, {30, 30});
    EXPECT_EQ(Frame(), (Lines{"down 0", "update 0"}));
    input.SetMultiTouchEnabled(true);
    fingers.Press(4, {40, 40});
    EXPECT_EQ(Frame(), (Lines{"down 1", "update 0", "update 1"}));
    EXPECT_EQ(reporting, (std::vector<int32_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(input.GetReportingFinger(), nullptr);
}

}  // namespace
