/*
 * Plays named animations on one object and checks its position and size after a known number of
 * frames. Each name is added with a function that makes the tween for the object it is given, and
 * Play, Restart, Kill and Complete act on one name or, without a name, on all of them. Frames()
 * advances the clock, and X() and Size() read the result.
 */
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Frames of 0.1 s; "move" goes to x = 10 in 0.5 s (linear), "grow" to scale 2 in 0.5 s. An animation
// played between frames moves in the next one.
class TweenAnimationTest : public ::testing::Test {
protected:
    TweenAnimationTest() {
        animation = object->AddComponent<TweenAnimation>();
        animation->Add("move", [](GameObject& o) {
            return tween::MoveLocal(o.GetTransform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear);
        });
        animation->Add("grow", [](GameObject& o) {
            return tween::Scale(o.GetTransform(), 2.0f, 0.5f).SetEase(Ease::Linear);
        });
    }
    void Frames(int n) { engine.StepFrames(clock, n, 0.1); }
    float X() const { return object->GetTransform().GetLocalPosition().x; }
    float Size() const { return object->GetTransform().GetLocalScale().x; }

    ManualClock clock;
    Engine engine{clock};
    GameObject* object = GameObject::Create("label");
    TweenAnimation* animation = nullptr;
};

}  // namespace

TEST_F(TweenAnimationTest, PlayByNameRunsThatAnimationOnlyAndLeavesARunningOneAlone) {
    animation->Play("nothing");
    animation->Play("move");
    EXPECT_TRUE(animation->IsPlaying("move"));
    EXPECT_FALSE(animation->IsPlaying("grow"));
    Frames(3);
    // Three of five frames: 10 * 0.6 = 6.
    EXPECT_NEAR(X(), 6.0f, 1e-3f);
    animation->Play("move");  // running: goes on from where it is
    Frames(1);
    EXPECT_NEAR(X(), 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Size(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(TweenAnimationTest, RestartGoesBackToWhereTheAnimationFirstStartedAndPlaysAgain) {
    // Set before the first Play, so 1 is the start value that each Restart goes back to.
    object->GetTransform().SetLocalPosition({1, 0, 0});
    animation->Play("move");
    Frames(3);
    animation->Restart("move");  // mid-way
    EXPECT_FLOAT_EQ(X(), 1.0f);
    // Five frames finish the tween; the sixth is spare.
    Frames(6);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    animation->Restart("move");  // after the end
    EXPECT_FLOAT_EQ(X(), 1.0f);
    Frames(2);
    EXPECT_NEAR(X(), 1.0f + 9.0f * 0.4f, 1e-3f);
}

TEST_F(TweenAnimationTest, CompleteJumpsToTheEndsAndKillStopsWhereItIs) {
    animation->Play();
    Frames(2);
    animation->Kill();
    float stoppedAt = X();
    Frames(3);
    // The kill came after two of five frames, so a tween still running would have moved on.
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    EXPECT_FALSE(animation->IsPlaying());

    animation->Restart();
    Frames(1);
    animation->Complete();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(Size(), 2.0f);
}

TEST_F(TweenAnimationTest, AutoPlayRestartsOnEveryEnable) {
    animation->autoPlay = true;
    // The object is already active, so it is switched off first to get a real enable.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("move") && animation->IsPlaying("grow"));
    Frames(6);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    object->SetActive(false);
    object->SetActive(true);
    // The start values are back at once, before another frame has run.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(Size(), 1.0f);
    EXPECT_TRUE(animation->IsPlaying());
}
