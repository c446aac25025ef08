/*
 * Makes tweens on transforms and on a small component, steps the engine by frames of known length,
 * and compares the values with hand-worked ones. The tween functions return a handle that can be
 * configured in a chain and later completed, killed or asked whether it is active. The tests cover
 * timing, delay, loops, easing and time scale, and what happens when a target is destroyed or a
 * callback kills, chains or throws. Linear easing is set wherever a value in mid-tween is compared
 * with simple proportions.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// A stand-in for a UI graphic: a colour and a fill amount on a component.
class Swatch : public Component {
public:
    Color color = Color::White();
    float fill = 1.0f;
};

class TweenTest : public ::testing::Test {
protected:
    // Frames of 0.1 s: a 0.5 s tween ends on the fifth frame after the one it was made in.
    void Frames(int n = 1, double seconds = 0.1) { engine.StepFrames(clock, n, seconds); }
    Transform& T() { return object->GetTransform(); }

    ManualClock clock;
    Engine engine{clock};
    GameObject* object = GameObject::Create("target");
};

TEST_F(TweenTest, MovesOverItsDurationThenCallsBackOnce) {
    int completions = 0;
    Tween t =
        tween::Move(T(), {10.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(t.IsActive());
    // 10 units in five frames is 2 per frame, so frame 3 expects x = 6.
    for (int frame = 1; frame <= 4; ++frame) {
        Frames();
        EXPECT_NEAR(T().GetPosition().x, 2.0f * frame, 1e-4f);
    }
    EXPECT_EQ(completions, 0);
    Frames();
    EXPECT_FLOAT_EQ(T().GetPosition().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Frames after the end must not call back again.
    Frames(3);
    EXPECT_EQ(completions, 1);
    t.Complete();  // ended: nothing happens
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    GameObject* a = GameObject::Create("a", &parent->GetTransform());
    GameObject* b = GameObject::Create("b", &parent->GetTransform());
    // The parent sits at x = 100. Move aims at world x = 5, whatever the parent, while MoveLocal
    // aims at 5 from the parent, which is 105 in the world.
    tween::Move(a->GetTransform(), {5.0f, 0.0f, 0.0f}, 0.2f);
    tween::MoveLocal(b->GetTransform(), {5.0f, 0.0f, 0.0f}, 0.2f);
    Frames(2);
    EXPECT_NEAR(a->GetTransform().GetPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(b->GetTransform().GetPosition().x, 105.0f, 1e-4f);
}

TEST_F(TweenTest, MadeDuringAFrameStartsCountingTheNextFrame) {
    struct Maker : Component {
        void Update() override {
            // Update runs every frame, so the flag keeps this to a single tween.
            if (!made)
                tween::ScaleX(GetTransform(), 3.0f, 0.2f).SetEase(Ease::Linear);
            made = true;
        }
        bool made = false;
    };
    object->AddComponent<Maker>();
    Frames();  // made in the first Update: none of this frame's 0.1 s counts
    EXPECT_FLOAT_EQ(T().GetLocalScale().x, 1.0f);
    Frames();
    // Half of 0.2 s: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(T().GetLocalScale().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItEnds) {
    Tween t = tween::Scale(T(), 1.0f, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear);
    T().SetLocalScale(Vector3::Zero());  // set after making it, as a caller about to animate from 0 does
    Frames(2);
    EXPECT_EQ(T().GetLocalScale(), Vector3::Zero());
    // Changed again during the delay: the tween has to start from 0.2, neither from the 0 set
    // above nor from the scale it was made with.
    T().SetLocalScale({0.2f, 0.2f, 0.2f});
    Frames(2);  // delay ends on the third frame; one more frame is half the tween
    EXPECT_NEAR(T().GetLocalScale().x, 0.2f + 0.8f * 0.5f, 1e-4f);
    Frames();
    EXPECT_FLOAT_EQ(T().GetLocalScale().x, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndKillStopsWhereItIs) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything. Those
        // that kill by target look the object up by its name instead.
        void (*end)(Tween&);
        float expectedX;
        int expectedCallbacks;
    };
    const Case cases[] = {
        {"complete", [](Tween& t) { t.Complete(); }, 10.0f, 1},
        {"kill", [](Tween& t) { t.Kill(); }, 4.0f, 0},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 10.0f, 1},
        {"kill the target's tweens", [](Tween&) { tween::Kill(FindGameObject("o")->GetTransform()); }, 4.0f,
         0},
        {"kill the target's tweens completing",
         [](Tween&) { tween::Kill(FindGameObject("o")->GetTransform(), true); }, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frames of a case run on its own clock and engine, not on the fixture's.
        ManualClock caseClock;
        Engine caseEngine(caseClock);
        GameObject* o = GameObject::Create("o");
        GameObject* other = GameObject::Create("other");
        int callbacks = 0;
        Tween t = tween::MoveLocal(o->GetTransform(), {10.0f, 0.0f, 0.0f}, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++callbacks; });
        // A tween on another object, which has to survive whatever ends the first one.
        Tween bystander = tween::MoveLocal(other->GetTransform(), {10.0f, 0.0f, 0.0f}, 1.0f);
        // Four of ten frames, so x is 4, the value the plain kills expect to keep.
        caseEngine.StepFrames(caseClock, 4, 0.1);
        c.end(t);
        EXPECT_FALSE(t.IsActive());
        EXPECT_TRUE(bystander.IsActive());
        // Enough frames for a living tween to reach 10. The bystander does, a killed one stays at
        // 4, and a completed one must not call back a second time.
        caseEngine.StepFrames(caseClock, 10, 0.1);
        EXPECT_NEAR(o->GetTransform().GetLocalPosition().x, c.expectedX, 1e-4f);
        EXPECT_EQ(callbacks, c.expectedCallbacks);
        EXPECT_FLOAT_EQ(other->GetTransform().GetLocalPosition().x, 10.0f);
    }
}

TEST_F(TweenTest, CompleteBeforeStartReachesTheEnd) {
    int callbacks = 0;
    Tween t = tween::Scale(T(), 2.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++callbacks; });
    // No frame has run and the delay of 5 s is not over, so Complete has to skip the wait as well.
    t.Complete();
    EXPECT_EQ(T().GetLocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int callbacks = 0;
    Swatch* swatch = GameObject::Create("ui")->AddComponent<Swatch>();
    Tween move = tween::Move(T(), {10.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { ++callbacks; });
    Tween fill =
        tween::Fill(
            *swatch, [swatch] { return swatch->fill; }, [swatch](float v) { swatch->fill = v; }, 0.0f, 0.5f)
            .OnComplete([&] { ++callbacks; });
    Frames(2);
    Destroy(object);
    Destroy(swatch);  // the component only; its object stays
    Frames(5);        // the memory is gone after the first of these: a tween touching it would be caught
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    // The handles outlive their tweens. Completing or killing through them after the end does
    // nothing and calls nothing back.
    move.Complete();
    fill.Kill(true);
    EXPECT_EQ(callbacks, 0);
    // Neither tween may stay behind in the manager's count.
    EXPECT_EQ(engine.GetService<TweenManager>().GetActiveCount(), 0u);
}

TEST_F(TweenTest, GameTimeTweensPauseUnlessTheyIgnoreTheTimeScale) {
    GameObject* menu = GameObject::Create("menu");
    tween::ScaleX(T(), 2.0f, 0.4f).SetEase(Ease::Linear);
    tween::ScaleX(menu->GetTransform(), 2.0f, 0.4f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // The scale changes after both tweens are made, so it acts on running tweens and not just on
    // new ones.
    Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(T().GetLocalScale().x, 1.0f);
    // Two of four frames in unscaled time: 1 + (2 - 1) * 0.5 = 1.5.
    EXPECT_NEAR(menu->GetTransform().GetLocalScale().x, 1.5f, 1e-4f);
    Time::SetTimeScale(1.0f);
    // The paused tween takes up its full 0.4 s from here and is half done, while the menu's has
    // had all four of its frames.
    Frames(2);
    EXPECT_NEAR(T().GetLocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(menu->GetTransform().GetLocalScale().x, 2.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    GameObject* yoyo = GameObject::Create("yoyo");
    int restartDone = 0, yoyoDone = 0;
    // Three loops of 0.2 s end on the sixth frame; the two yoyo loops below end on the fourth.
    tween::MoveLocal(T(), {1.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++restartDone;
    });
    tween::MoveLocal(yoyo->GetTransform(), {1.0f, 0.0f, 0.0f}, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    Frames(3);  // 0.3 s: half into the second loop
    EXPECT_NEAR(T().GetLocalPosition().x, 0.5f, 1e-4f);
    // Both stand at 0.5 but for different reasons: the first is on its way out again, this one on
    // its way back.
    EXPECT_NEAR(yoyo->GetTransform().GetLocalPosition().x, 0.5f, 1e-4f);
    Frames();
    EXPECT_EQ(yoyoDone, 1);
    // With an even number of loops, a yoyo ends where it began. The restarting tween ends at its
    // target.
    EXPECT_NEAR(yoyo->GetTransform().GetLocalPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(restartDone, 0);
    Frames(2);
    EXPECT_EQ(restartDone, 1);
    EXPECT_FLOAT_EQ(T().GetLocalPosition().x, 1.0f);
}

TEST_F(TweenTest, RotateFullTurnOrShortestWay) {
    GameObject* shortest = GameObject::Create("shortest");
    GameObject* across = GameObject::Create("across");
    across->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    // Full takes the angles as numbers, so 0 to 360 is a whole turn with 180 in the middle. The
    // default mode takes the shortest way, and from 0 to 360 there is nothing to turn.
    tween::RotateLocal(T(), {0.0f, 0.0f, 360.0f}, 0.4f, tween::RotateMode::Full).SetEase(Ease::Linear);
    tween::RotateLocal(shortest->GetTransform(), {0.0f, 0.0f, 360.0f}, 0.4f).SetEase(Ease::Linear);
    // From 350 to 10 the short way is 20 degrees and passes 0 halfway. The long way is 340 degrees
    // and would be at 180 there.
    tween::RotateLocal(across->GetTransform(), {0.0f, 0.0f, 10.0f}, 0.4f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(T().GetLocalEulerAngles().z, 180.0f, 1e-2f);
    EXPECT_NEAR(shortest->GetTransform().GetLocalEulerAngles().z, 0.0f, 1e-2f);
    float acrossZ = across->GetTransform().GetLocalEulerAngles().z;
    // Rounding can leave the angle just above 0 or just below 360, so both are accepted.
    EXPECT_TRUE(acrossZ < 1e-2f || acrossZ > 360.0f - 1e-2f) << acrossZ;  // through 0, not back round
    Frames(2);
    EXPECT_NEAR(across->GetTransform().GetLocalEulerAngles().z, 10.0f, 1e-2f);
}

TEST_F(TweenTest, PunchAndShakeReturnToWhereTheyStarted) {
    T().SetLocalPosition({1.0f, 2.0f, 3.0f});
    T().SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject* shaken = GameObject::Create("shaken");
    // The end-of-song star: a punch of its scale with 10 swings over 0.7 s.
    tween::PunchScale(T(), {0.5f, 0.5f, 0.5f}, 0.7f, 10, 1.0f).SetEase(Ease::Linear);
    // A second punch on the same target, running beside the first on another property.
    tween::PunchPosition(T(), {0.0f, 1.0f, 0.0f}, 0.7f);
    // The strength has no z part, so z must stay at exactly 0 in every frame.
    tween::ShakePosition(shaken->GetTransform(), 0.3f, Vector3{1.0f, 1.0f, 0.0f}, 20, 60.0f, false)
        .SetEase(Ease::Linear);
    float largestScale = 0.0f;
    bool shakeMoved = false;
    // 14 frames of 0.05 s cover the 0.7 s of the punches. The shake is over after six of them.
    for (int i = 0; i < 14; ++i) {
        Frames(1, 0.05);
        largestScale = std::max(largestScale, T().GetLocalScale().x);
        Vector3 p = shaken->GetTransform().GetLocalPosition();
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_LE(std::abs(p.x), 1.0f + 1e-4f);
        shakeMoved = shakeMoved || p.SqrMagnitude() > 0.01f;
    }
    EXPECT_GT(largestScale, 2.0f);
    // The punch adds at most its own 0.5 to the starting scale of 2.
    EXPECT_LE(largestScale, 2.5f + 1e-4f);
    EXPECT_TRUE(shakeMoved);
    // Two spare frames, so that rounding in the summed frame times cannot leave a tween just short
    // of its end. The start values are then compared exactly.
    Frames(2);
    EXPECT_EQ(T().GetLocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(T().GetLocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(shaken->GetTransform().GetLocalPosition(), Vector3::Zero());
}

TEST_F(TweenTest, FadeChangesOnlyAlphaThroughGetterAndSetter) {
    Swatch* swatch = object->AddComponent<Swatch>();
    swatch->color = {0.2f, 0.4f, 0.6f, 0.0f};
    auto get = [swatch] { return swatch->color; };
    auto set = [swatch](Color c) { swatch->color = c; };
    tween::Fade(*swatch, get, set, 1.0f, 0.2f).SetEase(Ease::InQuad);
    Frames();
    // InQuad squares the progress: halfway gives 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(swatch->color.a, 0.25f, 1e-4f);
    swatch->color.r = 0.9f;  // someone else changes the colour meanwhile: the fade keeps it
    Frames();
    EXPECT_EQ(swatch->color, (Color{0.9f, 0.4f, 0.6f, 1.0f}));
    tween::To(*swatch, get, set, Color::Black(), 0.2f).SetEase(Ease::Linear);
    Frames();
    // Half of the way from 0.9 to 0.
    EXPECT_NEAR(swatch->color.r, 0.45f, 1e-4f);
    EXPECT_TRUE(tween::IsTweening(*swatch));
    // Kill returns how many tweens it ended. The fade has finished by now, so only the colour
    // tween counts.
    EXPECT_EQ(tween::Kill(*swatch), 1);
    EXPECT_FALSE(tween::IsTweening(*swatch));
}

TEST_F(TweenTest, CallbacksMayChainKillAndThrow) {
    GameObject* other = GameObject::Create("other");
    Tween otherTween = tween::ScaleX(other->GetTransform(), 5.0f, 1.0f);
    int chained = 0;
    // A chain: each completion starts the next step, which counts from the next frame.
    tween::MoveLocal(T(), {1.0f, 0.0f, 0.0f}, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        // Kills another tween from inside a callback, while the frame's tweens are still being
        // worked through.
        otherTween.Kill();
        tween::MoveLocal(T(), {2.0f, 0.0f, 0.0f}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++chained; });
    });
    tween::ScaleX(T(), 3.0f, 0.1f).OnComplete([] { throw std::runtime_error("callback failed"); });
    // Reset here so that the count below holds only the error from the throwing callback.
    Log::ResetCounts();
    Frames();
    // Still 1: the tween chained in this frame has not moved anything yet.
    EXPECT_FLOAT_EQ(T().GetLocalPosition().x, 1.0f);
    EXPECT_FALSE(otherTween.IsActive());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    Frames();
    EXPECT_FLOAT_EQ(T().GetLocalPosition().x, 2.0f);
    EXPECT_EQ(chained, 1);
}

}  // namespace
