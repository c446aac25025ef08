/*
 * Checks when the engine calls component hooks and what its lookups return as objects are created,
 * switched, moved and destroyed. Recorder components append each hook to one shared list, and a
 * test clears that list, performs a step, runs frames on a manual clock and compares the exact
 * sequence. Waking, enabling and disabling show up within the call that causes them, while
 * starting, updating and destruction wait for a frame. The later tests count hooks or compare
 * found components instead, covering the paths that skip idle components and remember lookups.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Lives outside the components and the engine, so entries written during destruction can still be
// read after their writer is gone.
std::vector<std::string> calls;

// Records every hook as "name:Hook".
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    // Runs after the hook's own entry is logged, so whatever it triggers appears later in the list
    // than "name:Update".
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    // Off by default, so tests that do not look at fixed steps need not expect their entries. It
    // is static and outlives a test, hence the reset in SetUp.
    static inline bool logFixed = false;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override {
        if (logFixed) Log("FixedUpdate");
    }
    void Update() override {
        Log("Update");
        // Calling an empty std::function throws, and most recorders set no callback.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override {
        Log("OnDestroy");
        if (onDestroy) onDestroy();
    }

private:
    void Log(const char* hook) { calls.push_back(name_ + ":" + hook); }
    std::string name_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Recorder::logFixed = false;
    }
    // One frame of 1/60 s: no fixed step on the first frame, as 0.0167 < 0.02.
    void Frame(double seconds = 1.0 / 60.0) { engine.StepFrames(clock, 1, seconds); }

    // Declared before the engine, which is built from it, and therefore also destroyed after it.
    ManualClock clock;
    Engine engine{clock};
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>("a");
    // Both hooks have run by the time AddComponent returns; Start waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Recorder::logFixed = true;

    calls.clear();
    Frame(0.025);  // one fixed step
    // Start comes ahead of even the fixed step, so no per-frame hook sees a component that has not
    // started.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    calls.clear();
    Destroy(object);
    // Destroy only marks the object. The pointer stays usable until the frame below ends, and not
    // after it.
    EXPECT_TRUE(object->IsDestroying());
    Frame(0.01);
    // Marked objects get no more updates; the hooks of destruction run at the end of the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto* recorder = child->AddComponent<Recorder>("c");
    // The child was never switched off itself; its inactive parent alone holds back Awake.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->IsActiveInHierarchy());

    parent->SetActive(true);
    // No frame has run: activating the parent wakes the child inside SetActive.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    calls.clear();
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    parent->SetActive(false);
    // One entry for each of the three switches. Awake is not repeated on enabling again, and Start
    // is absent because no frame ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStartUntilEnabled) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>("a");
    // Switched off before the object ever wakes, so activation has a disabled component to deal
    // with.
    recorder->SetEnabled(false);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake"}));
    calls.clear();
    recorder->SetEnabled(true);
    Frame();
    // OnEnable comes from SetEnabled itself, the other three from the frame. Awake already ran and
    // does not return.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = GameObject::Create("s")->AddComponent<Recorder>("s");
    Frame();
    calls.clear();
    spawner->onUpdate = [&] {
        spawner->onUpdate = nullptr;
        GameObject::Create("n")->AddComponent<Recorder>("n");
    };
    Frame();
    // The new object wakes inside the spawner's Update, between the spawner's two entries. It gets
    // no LateUpdate this frame because it has not started.
    EXPECT_EQ(calls, (std::vector<std::string>{"s:Update", "n:Awake", "n:OnEnable", "s:LateUpdate"}));
    calls.clear();
    Frame();
    // The newcomer starts before anyone updates; after that, each hook goes through the components
    // in creation order.
    EXPECT_EQ(calls, (std::vector<std::string>{"n:Start", "s:Update", "n:Update", "s:LateUpdate", "n:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsNeverCalledAndHandlesGoDead) {
    GameObject* parent = GameObject::Create("p");
    auto* parentRecorder = parent->AddComponent<Recorder>("p");
    GameObject* child = GameObject::Create("c", &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    // Handles are taken while both objects live, one from a component and one from a game object,
    // because the raw pointers cannot be asked anything after destruction.
    ObjectHandle parentHandle = parentRecorder->GetHandle();
    ObjectHandle childHandle = child->GetHandle();
    Frame();
    calls.clear();

    // Destroying twice, and destroying the child separately, must not run any hook twice.
    parentRecorder->onUpdate = [&] {
        Destroy(parent);
        Destroy(parent);
        Destroy(child);
    };
    Frame();
    // The running Update finishes but no LateUpdate follows, as the parent is already marked. The
    // child's hooks come before the parent's, each of them once.
    EXPECT_EQ(calls, (std::vector<std::string>{"p:Update", "c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
    EXPECT_FALSE(parentHandle.IsAlive());
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_EQ(FindGameObject("p"), nullptr);
    calls.clear();
    // A further frame shows that the repeated Destroy calls left nothing pending.
    Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DestroyFromOnDestroyAndDelayedDestroy) {
    GameObject* first = GameObject::Create("first");
    auto* recorder = first->AddComponent<Recorder>("first");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Recorder>("second");
    // This runs while the frame's destruction is already under way, and the second object must
    // still be gone when that same frame ends.
    recorder->onDestroy = [&] { Destroy(second); };
    GameObject* later = GameObject::Create("later");
    later->AddComponent<Recorder>("later");
    // Due after 0.05 s: still there after the first frame of 0.01 s, gone after five more bring
    // the total to 0.06 s.
    Destroy(later, 0.05f);
    Destroy(first);
    Frame(0.01);
    EXPECT_EQ(FindGameObject("first"), nullptr);
    EXPECT_EQ(FindGameObject("second"), nullptr);
    EXPECT_NE(FindGameObject("later"), nullptr);
    engine.StepFrames(clock, 5, 0.01);
    EXPECT_EQ(FindGameObject("later"), nullptr);
}

TEST_F(LifecycleTest, RemovingOneComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("o");
    auto* a = object->AddComponent<Recorder>("a");
    object->AddComponent<Recorder>("b");
    Frame();
    calls.clear();
    Destroy(a);
    EXPECT_EQ(object->GetComponent<Recorder>()->IsDestroying(), false);  // GetComponent skips a
    Frame();
    // The marked component misses its updates at once, but its destruction hooks wait until the
    // other component has finished the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(object->GetComponents().size(), 1u);
}

TEST_F(LifecycleTest, EngineTeardownDestroysEverything) {
    calls.clear();
    {
        ManualClock otherClock;
        // Creating an engine makes it the current one, so the object below belongs to it and not
        // to the fixture's engine.
        Engine other(otherClock);
        GameObject::Create("x")->AddComponent<Recorder>("x");
    }
    // No frame ran, so Start is missing, yet teardown still pairs OnEnable with OnDisable before
    // OnDestroy.
    EXPECT_EQ(calls, (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:OnDisable", "x:OnDestroy"}));
    EXPECT_EQ(&Engine::Current(), &engine);  // the outer engine is current again
}

}  // namespace

namespace {

// Counts its frame hooks; a Quiet beside it has none, so the loops learn to pass over it.
class Counter : public Component {
public:
    int fixed = 0, updates = 0, late = 0;

protected:
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++late; }
};
class Quiet final : public Component {};
// Never added itself; it is there so that a lookup by base class has to find a Derived.
class Base : public Component {};
class Derived final : public Base {};
// Each N is a class of its own, a cheap way to fill one object with many different component
// types.
template <int N>
class Numbered final : public Component {};

TEST_F(LifecycleTest, FrameHooksFollowEveryChangeOfEnabledActiveAndDestroyed) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("a", &parent->GetTransform());
    object->AddComponent<Quiet>();
    auto* counter = object->AddComponent<Counter>();
    // Each step, then the hooks run in the next frame of 0.025 s (one fixed step).
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"started", [] {}},
        {"disabled", [&] { counter->SetEnabled(false); }},
        {"enabled again", [&] { counter->SetEnabled(true); }},
        {"parent inactive", [&] { parent->SetActive(false); }},
        {"parent active again", [&] { parent->SetActive(true); }},
        {"moved under an inactive parent",
         [&] {
             GameObject* hidden = GameObject::Create("hidden");
             hidden->SetActive(false);
             // The object itself is not switched off here: moving it beneath an inactive parent
             // must stop its hooks just the same.
             object->GetTransform().SetParent(&hidden->GetTransform());
         }},
        {"moved back", [&] { object->GetTransform().SetParent(&parent->GetTransform()); }},
        {"destroyed", [&] { Destroy(counter); }},
    };
    // Matches the steps by index, so a new step needs a value here too. The last value is not
    // compared, because the loop leaves first.
    const bool runs[] = {true, false, true, false, true, false, true, false};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].first);
        steps[i].second();
        // Read after the step but before the frame, so the differences below cover this frame
        // alone. In the last round the counter is only marked at this point and can still be read.
        const int before = counter->updates;
        const int fixedBefore = counter->fixed;
        const int lateBefore = counter->late;
        Frame(0.025);
        if (i + 1 == std::size(steps))
            break;  // the counter is gone
        EXPECT_EQ(counter->updates - before, runs[i] ? 1 : 0);
        EXPECT_EQ(counter->fixed - fixedBefore, runs[i] ? 1 : 0);
        EXPECT_EQ(counter->late - lateBefore, runs[i] ? 1 : 0);
    }
}

TEST_F(LifecycleTest, LookupsByClassFindBasesAndSkipOthersAfterRemovals) {
    // More components than the object keeps class numbers for, so the later ones are read.
    GameObject* object = GameObject::Create("many");
    object->AddComponent<Numbered<1>>();
    auto* second = object->AddComponent<Numbered<2>>();
    object->AddComponent<Numbered<3>>();
    object->AddComponent<Numbered<4>>();
    object->AddComponent<Numbered<5>>();
    object->AddComponent<Numbered<6>>();
    auto* derived = object->AddComponent<Derived>();
    // Added last, after the derived one, so finding either means searching past the first six
    // components.
    auto* seventh = object->AddComponent<Numbered<7>>();
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Quiet>();
    for (int round = 0; round < 2; ++round) {  // the second round reads the remembered answers
        SCOPED_TRACE(round);
        EXPECT_EQ(object->GetComponent<Base>(), derived);
        EXPECT_EQ(object->GetComponent<Derived>(), derived);
        EXPECT_EQ(object->GetComponent<Numbered<7>>(), seventh);
        EXPECT_EQ(plain->GetComponent<Base>(), nullptr);
        EXPECT_EQ(engine.FindObjectOfType<Base>(), derived);
        EXPECT_EQ(engine.FindObjectOfType<Numbered<8>>(), nullptr);
    }
    // Removes a component from the middle, so answers remembered for those behind it must still
    // lead to the right ones.
    Destroy(second);
    Frame();
    EXPECT_EQ(object->GetComponent<Numbered<2>>(), nullptr);
    // Asks the found component for its own class, which would expose a neighbour returned from a
    // shifted position.
    EXPECT_EQ(object->GetComponent<Numbered<3>>()->GetTypeId(), GetComponentTypeId<Numbered<3>>());
    EXPECT_EQ(object->GetComponent<Numbered<7>>(), seventh);
    EXPECT_EQ(object->GetComponent<Base>(), derived);
    std::vector<Component*> all;
    object->GetComponentsInChildren(all);
    // Eight components were added and one was destroyed.
    EXPECT_EQ(all.size(), 7u);
}

// The frame loops pass over runs of components that skip a hook eight at a time: whatever the mix of
// quiet, disabled and running ones, exactly the running ones are called, in the order they came.
TEST_F(LifecycleTest, FrameHooksReachEveryRunningComponentAmongManyThatSkip) {
    std::vector<Recorder*> recorders;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        GameObject* object = GameObject::Create("o" + std::to_string(i));
        // Puts 0 to 10 idle components before each recorder, so gaps shorter than, equal to and
        // longer than eight all occur.
        for (int quiet = 0; quiet < i % 11; ++quiet) object->AddComponent<Quiet>();
        Recorder* recorder = object->AddComponent<Recorder>("r" + std::to_string(i));
        // Every third recorder is disabled, and so are 20 to 29. With 30 also off, eleven
        // recorders in a row are silent, and 19 of the 40 remain expected.
        if (i % 3 == 0 || (i >= 20 && i < 30))
            recorder->SetEnabled(false);
        else
            expected.push_back("r" + std::to_string(i) + ":Update");
        recorders.push_back(recorder);
    }
    // The first frame also logs every Start, so the list is cleared and only a settled frame is
    // examined.
    Frame();
    calls.clear();
    Frame();
    std::vector<std::string> updates;
    for (const std::string& call : calls)
        if (call.ends_with(":Update")) updates.push_back(call);
    EXPECT_EQ(updates, expected);
}

// A list of one class's components holds every live one, enabled or not, in the order they came,
// until the engine's components version says one came or went.
TEST_F(LifecycleTest, ComponentsOfAClassAreListedUntilTheVersionChanges) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Quiet>();
    auto* a = first->AddComponent<Derived>();
    GameObject* second = GameObject::Create("second");
    auto* b = second->AddComponent<Derived>();
    second->SetActive(false);
    std::vector<Base*> found;
    // The class sought comes from the vector's element type, so asking for Base finds both Derived
    // components and leaves out the Quiet. The second is listed although its object is inactive.
    engine.FindComponentsOfType(found);
    EXPECT_EQ(found, (std::vector<Base*>{a, b}));

    const uint64_t version = engine.GetComponentsVersion();
    Frame();
    EXPECT_EQ(engine.GetComponentsVersion(), version) << "nothing came or went";
    auto* c = GameObject::Create("third")->AddComponent<Derived>();
    EXPECT_NE(engine.GetComponentsVersion(), version);
    // Taken again after the addition, so the removal below has to change the version by itself.
    const uint64_t added = engine.GetComponentsVersion();
    Destroy(a);
    // The component goes away only at the end of a frame, so the version is compared after one.
    Frame();
    EXPECT_NE(engine.GetComponentsVersion(), added);
    engine.FindComponentsOfType(found);
    // The same vector is passed in again and holds just the current components, so earlier results
    // are replaced and not added to.
    EXPECT_EQ(found, (std::vector<Base*>{b, c}));
}

}  // namespace
