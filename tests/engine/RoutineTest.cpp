/*
 * Tests coroutines that a component starts and the engine resumes at fixed points of each frame.
 * Each test steps an Engine by hand with a ManualClock, so waits can be checked as exact frame
 * numbers. Routines report through the shared call log or through pointers to locals of the test,
 * and a guard object inside a routine shows when its frame is destroyed. The tests cover when
 * waits resume, what ends a routine, nesting, exceptions and engine teardown.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Written by the Runner hooks, the render hook and the routine bodies, so their relative order can
// be compared. SetUp empties it for each fixture test.
std::vector<std::string> calls;

// Sets a flag when destroyed: a local of a routine frame shows when the frame goes.
struct FrameGuard {
    // Must point to something that outlives the routine frame, since the destructor writes through
    // it.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Makes the base class's start and stop calls public for the tests, and offers routines and hooks
// to observe.
class Runner : public RoutineOwner {
public:
    using RoutineOwner::StartCoroutine;
    using RoutineOwner::StopAllCoroutines;
    bool logHooks = false;
    // Runs in one Update and is then dropped.
    std::function<void()> onUpdate;

    // Leaves the caller's value alone until the wait is over, so a preset -1 means "not resumed".
    Routine WaitGame(double seconds, int* resumedAtFrame) {
        co_await WaitForSeconds(seconds);
        *resumedAtFrame = static_cast<int>(Time::GetFrameCount());
    }
    Routine WaitReal(double seconds, int* resumedAtFrame) {
        co_await WaitForSecondsRealtime(seconds);
        *resumedAtFrame = static_cast<int>(Time::GetFrameCount());
    }
    // Counts frames until stopped; `frameGone` turns true when its frame is destroyed.
    Routine Ticker(int* ticks, bool* frameGone) {
        // Being a local of the coroutine, the guard lives in its frame and is destroyed with it,
        // even when the loop is cut off at a wait.
        FrameGuard guard{frameGone};
        for (;;) {
            // The wait comes before the count, so starting adds nothing and the first tick falls
            // in the next frame.
            co_await NextFrame();
            ++*ticks;
        }
    }

protected:
    void Update() override {
        if (logHooks)
            calls.push_back("Update");
        // The member is emptied before the call, so the callback may set a new one for a later
        // Update.
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override {
        if (logHooks)
            calls.push_back("LateUpdate");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void Frame(double seconds = 0.1) { engine.StepFrames(clock, 1, seconds); }
    void Frames(int n, double seconds = 0.1) { engine.StepFrames(clock, n, seconds); }

    // Members are built in this order: the engine needs the clock, and GameObject::Create takes no
    // engine argument, so one must exist by then. Destruction runs in reverse, after the test
    // body's locals are gone.
    ManualClock clock;
    Engine engine{clock};
    GameObject* object = GameObject::Create("runner");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitsFollowGameOrRealTime) {
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        double wait;
        int expectedFrame;  // frames of 0.1 s; -1: not resumed within 30 frames
    };
    // Game time advances by 0.1 s times the scale per frame: 0.5 s takes 5 frames at scale 1, 10
    // at scale 0.5, and does not end at scale 0. Real time ignores the scale.
    const Case cases[] = {
        {"game time", false, 1.0f, 0.5, 5},         {"game time at half speed", false, 0.5f, 0.5, 10},
        {"game time paused", false, 0.0f, 0.5, -1}, {"zero wait still yields a frame", false, 1.0f, 0.0, 1},
        {"real time", true, 1.0f, 0.5, 5},          {"real time while paused", true, 0.0f, 0.5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so frame numbers count from its start. The fixture's
        // engine is still alive meanwhile, and the static calls below have to reach this newer one
        // for the case to work.
        ManualClock caseClock;
        Engine caseEngine(caseClock);
        auto* owner = GameObject::Create("o")->AddComponent<Runner>();
        Time::SetTimeScale(c.timeScale);
        int resumedAt = -1;
        owner->StartCoroutine(c.realtime ? owner->WaitReal(c.wait, &resumedAt)
                                         : owner->WaitGame(c.wait, &resumedAt));
        caseEngine.StepFrames(caseClock, 30, 0.1);
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenAfterUpdateAndAtEndOfFrame) {
    runner->logHooks = true;
    // Marks where rendering falls between LateUpdate and the end of the frame.
    engine.AddHook(FramePhase::Render, [] { calls.push_back("Render"); });
    Frame();  // the runner starts
    calls.clear();
    // The lambda captures nothing and takes the log as a parameter, because parameters are copied
    // into the coroutine frame while captures stay in the lambda object.
    auto body = [](std::vector<std::string>* log) -> Routine {
        log->push_back("begin");
        co_await NextFrame();
        log->push_back("after update");
        co_await EndOfFrame();
        log->push_back("end of frame");
        co_await EndOfFrame();
        log->push_back("next end of frame");
    };
    RoutineHandle handle = runner->StartCoroutine(body(&calls));
    EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    calls.clear();
    Frame();
    // NextFrame resumes between Update and LateUpdate, EndOfFrame after Render.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Update", "after update", "LateUpdate", "Render", "end of frame"}));
    calls.clear();
    Frame();
    // The second EndOfFrame was awaited during the end-of-frame step itself, so it holds until the
    // following frame's.
    EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate", "Render", "next end of frame"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitBegunInUpdateNeverResumesInTheSameFrame) {
    Frame();
    int nextFrameAt = -1, zeroWaitAt = -1;
    // True from the start, so nothing but the frame rule holds this wait back.
    bool ready = true;
    int untilAt = -1;
    auto nextFrame = [](int* at) -> Routine {
        co_await NextFrame();
        *at = static_cast<int>(Time::GetFrameCount());
    };
    auto until = [](bool* flag, int* at) -> Routine {
        co_await WaitUntil([flag] { return *flag; });
        *at = static_cast<int>(Time::GetFrameCount());
    };
    // Update runs before routines are resumed, so waits begun here could be picked up in the same
    // frame. They begin in frame 2 and must resume in frame 3.
    runner->onUpdate = [&] {
        runner->StartCoroutine(nextFrame(&nextFrameAt));
        runner->StartCoroutine(runner->WaitGame(0.0, &zeroWaitAt));
        runner->StartCoroutine(until(&ready, &untilAt));
    };
    Frame();
    EXPECT_EQ(nextFrameAt, -1);
    EXPECT_EQ(zeroWaitAt, -1);
    EXPECT_EQ(untilAt, -1);
    Frame();
    EXPECT_EQ(nextFrameAt, 3);
    EXPECT_EQ(zeroWaitAt, 3);
    EXPECT_EQ(untilAt, 3);
}

TEST_F(RoutineTest, EndOfFrameAwaitedBetweenFramesWaitsForTheNextFrame) {
    Frame();
    auto body = [](int* resumedAt) -> Routine {
        co_await EndOfFrame();
        *resumedAt = static_cast<int>(Time::GetFrameCount());
    };
    int resumedAt = -1;
    // Frame 1 has already ended here, so the wait belongs to frame 2.
    runner->StartCoroutine(body(&resumedAt));
    EXPECT_EQ(resumedAt, -1);
    Frame();
    EXPECT_EQ(resumedAt, 2);
}

TEST_F(RoutineTest, RoutineThatNeverWaitsEndsAtOnce) {
    auto body = [](int* runs) -> Routine {
        ++*runs;
        co_return;
    };
    int runs = 0;
    RoutineHandle handle = runner->StartCoroutine(body(&runs));
    EXPECT_EQ(runs, 1);
    // A finished routine still has a handle; a null one means that the start was refused.
    EXPECT_FALSE(handle.IsNull());
    EXPECT_FALSE(handle.IsRunning());
    StopCoroutine(handle);  // harmless
}

TEST_F(RoutineTest, OwnerStoppingEndsTheRoutineForGood) {
    struct Case {
        const char* name;
        // Plain function pointers suffice, as the lambdas capture nothing. A null resume marks
        // cases with nothing to switch back on; the two that destroy something must have it null,
        // since their pointers are no longer usable.
        void (*stop)(GameObject*, Runner*, RoutineHandle);
        void (*resume)(GameObject*, Runner*);
    };
    const Case cases[] = {
        {"component disabled", [](GameObject*, Runner* r, RoutineHandle) { r->SetEnabled(false); },
         [](GameObject*, Runner* r) { r->SetEnabled(true); }},
        {"object deactivated", [](GameObject* o, Runner*, RoutineHandle) { o->SetActive(false); },
         [](GameObject* o, Runner*) { o->SetActive(true); }},
        {"parent deactivated",
         [](GameObject* o, Runner*, RoutineHandle) {
             o->GetTransform().GetParent()->GetGameObject().SetActive(false);
         },
         [](GameObject* o, Runner*) { o->GetTransform().GetParent()->GetGameObject().SetActive(true); }},
        {"stopped by handle", [](GameObject*, Runner*, RoutineHandle h) { StopCoroutine(h); }, nullptr},
        {"all of the owner's stopped", [](GameObject*, Runner* r, RoutineHandle) { r->StopAllCoroutines(); },
         nullptr},
        {"component destroyed", [](GameObject*, Runner* r, RoutineHandle) { Destroy(r); }, nullptr},
        {"object destroyed", [](GameObject* o, Runner*, RoutineHandle) { Destroy(o); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock caseClock;
        Engine caseEngine(caseClock);
        GameObject* parent = GameObject::Create("parent");
        GameObject* owner = GameObject::Create("owner", &parent->GetTransform());
        auto* r = owner->AddComponent<Runner>();
        int ticks = 0;
        bool frameGone = false;
        RoutineHandle handle = r->StartCoroutine(r->Ticker(&ticks, &frameGone));
        caseEngine.StepFrames(caseClock, 2, 0.1);
        ASSERT_EQ(ticks, 2);

        c.stop(owner, r, handle);
        // The handle reports the stop at once, but the frame is checked one step later, leaving
        // the engine time to carry out the destruction.
        EXPECT_FALSE(handle.IsRunning());
        caseEngine.StepFrames(caseClock, 1, 0.1);
        EXPECT_TRUE(frameGone);
        EXPECT_FALSE(handle.IsRunning());
        if (c.resume)
            c.resume(owner, r);
        caseEngine.StepFrames(caseClock, 3, 0.1);
        // Re-enabling or reactivating does not revive the routine: the count stays at 2 through
        // three more frames.
        EXPECT_EQ(ticks, 2);
        EXPECT_EQ(caseEngine.GetService<RoutineScheduler>().GetRunningCount(), 0u);
    }
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    int ticksA = 0, ticksB = 0;
    bool goneA = false, goneB = false;
    RoutineHandle a = runner->StartCoroutine(runner->Ticker(&ticksA, &goneA));
    runner->StartCoroutine(runner->Ticker(&ticksB, &goneB));
    Frame();
    StopCoroutine(a);
    EXPECT_TRUE(goneA);  // not running: its frame goes at once
    // Both had ticked once before the stop, so A stays at 1 and B reaches 1 + 2 = 3.
    Frames(2);
    EXPECT_EQ(ticksA, 1);
    EXPECT_EQ(ticksB, 3);
    EXPECT_FALSE(goneB);
    // B's frame must go while goneB is in scope: its guard writes it, and the engine outlives this body.
    runner->StopAllCoroutines();
    EXPECT_TRUE(goneB);
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnerEndsAtItsNextWait) {
    auto body = [](Runner* self, std::vector<std::string>* log) -> Routine {
        co_await NextFrame();
        // The routine is running at this moment, so it can't be torn down here; it goes on to its
        // next wait and is dropped there.
        self->SetEnabled(false);
        log->push_back("ran on after disabling");
        co_await NextFrame();
        log->push_back("resumed");
    };
    runner->StartCoroutine(body(runner, &calls));
    Frame();
    // Enabled again before the next step, so a routine merely paused would show up as "resumed".
    runner->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"ran on after disabling"}));
}

TEST_F(RoutineTest, StartIsRefusedOnAnInactiveOwner) {
    object->SetActive(false);
    auto body = [](int* runs) -> Routine {
        ++*runs;
        co_return;
    };
    int runs = 0;
    // The routine object is made before StartCoroutine can refuse it, and runs stays 0: calling
    // the coroutine function does not start its body.
    EXPECT_TRUE(runner->StartCoroutine(body(&runs)).IsNull());
    EXPECT_EQ(runs, 0);
}

Routine Child(std::vector<std::string>* log, bool fail) {
    log->push_back("child begins");
    // Two frames of 0.1 s, so a failure is thrown while the scheduler resumes the routine and not
    // inside StartCoroutine.
    co_await WaitForSeconds(0.2);
    if (fail)
        throw std::runtime_error("child failed");
    log->push_back("child ends");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirCaller) {
    auto parent = [](std::vector<std::string>* log) -> Routine {
        log->push_back("parent begins");
        co_await Child(log, false);
        log->push_back("parent after child");
        co_await Child(log, true);
        log->push_back("not reached");
    };
    auto catching = [](std::vector<std::string>* log) -> Routine {
        try {
            // The child's exception comes out of the co_await, where an ordinary try block can
            // catch it.
            co_await Child(log, true);
        } catch (const std::runtime_error& e) {
            log->push_back(std::string("caught: ") + e.what());
        }
    };
    Log::ResetCounts();
    RoutineHandle handle = runner->StartCoroutine(parent(&calls));
    EXPECT_EQ(calls, (std::vector<std::string>{"parent begins", "child begins"}));
    Frames(2);
    // When the first child ends, the parent continues in the same frame and starts the second
    // child at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                               "parent after child", "child begins"}));
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(calls.back(), "child begins");
    // The exception passes through child and parent but is logged once, where it leaves the
    // outermost routine.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_NE(Log::LastLine().find("child failed"), std::string::npos);

    calls.clear();
    runner->StartCoroutine(catching(&calls));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"child begins", "caught: child failed"}));
}

Routine LongInner(bool* gone) {
    FrameGuard guard{gone};
    co_await WaitForSeconds(10);
}

TEST_F(RoutineTest, StoppingDuringANestedWaitDestroysEveryFrame) {
    // Each level has its own guard, and the inner wait of 10 s can't end within the single frame
    // stepped.
    auto outer = [](bool* outerGone, bool* innerGone) -> Routine {
        FrameGuard guard{outerGone};
        co_await LongInner(innerGone);
    };
    bool outerGone = false, innerGone = false;
    RoutineHandle handle = runner->StartCoroutine(outer(&outerGone, &innerGone));
    Frame();
    StopCoroutine(handle);
    EXPECT_TRUE(outerGone);
    EXPECT_TRUE(innerGone);
}

TEST_F(RoutineTest, WaitUntilTestsFromTheNextFrame) {
    int polls = 0;
    bool ready = true;
    auto body = [](int* pollCount, bool* flag, std::vector<std::string>* log) -> Routine {
        // The predicate copies the two pointers and counts its calls, which shows when polling
        // starts.
        co_await WaitUntil([pollCount, flag] {
            ++*pollCount;
            return *flag;
        });
        log->push_back("ready");
        *flag = false;
        // Waits as long as the flag is false, which the routine has just made it; the test sets it
        // again after three idle frames.
        co_await WaitWhile([flag] { return !*flag; });
        log->push_back("set again");
    };
    runner->StartCoroutine(body(&polls, &ready, &calls));
    EXPECT_EQ(polls, 0);
    Frame();
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ready"}));
    Frames(3);
    EXPECT_EQ(calls.size(), 1u);
    ready = true;
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"ready", "set again"}));
}

TEST_F(RoutineTest, ThrowingPredicateEndsTheRoutine) {
    auto body = [](std::vector<std::string>* log) -> Routine {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
        log->push_back("resumed");
    };
    Log::ResetCounts();
    RoutineHandle handle = runner->StartCoroutine(body(&calls));
    // The second frame shows that the failed predicate is not polled again, as that would log a
    // second error.
    Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST(RoutineTeardownTest, EngineEndDestroysSuspendedFramesWhileOwnersStillExist) {
    // Declared outside the engine's block because destructors write them while the engine shuts
    // down.
    bool frameGone = false;
    bool ownerAliveAtFrameEnd = false;
    {
        ManualClock clock;
        Engine engine(clock);
        auto* owner = GameObject::Create("o")->AddComponent<Runner>();
        struct OwnerCheck {
            // A handle and not a pointer, so it can be asked whether the owner is alive even if
            // the owner is gone.
            ObjectHandle owner;
            bool* aliveAtEnd;
            ~OwnerCheck() { *aliveAtEnd = owner.IsAlive(); }
        };
        auto body = [](ObjectHandle ownerHandle, bool* gone, bool* alive) -> Routine {
            FrameGuard guard{gone};
            OwnerCheck check{ownerHandle, alive};
            co_await WaitForSeconds(100);
        };
        owner->StartCoroutine(body(owner->GetHandle(), &frameGone, &ownerAliveAtFrameEnd));
        engine.StepFrames(clock, 2);
    }
    EXPECT_TRUE(frameGone);
    EXPECT_TRUE(ownerAliveAtFrameEnd);
}

}  // namespace
