/*
 * Pins down how an Event calls, adds, removes and drops its handlers. Handlers write to a log, and
 * the tests compare that log with the expected order of calls. The first group changes the list
 * between invokes; the EventDuringInvoke group changes it from inside a running handler, where
 * removals count at once and additions wait for the next outer invoke. The last group covers
 * callables, which are tied to an owner object and removed by id or by owner.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Event;

// Every handler writes "<name>:<argument>" to one shared log, so a test reads the calls in order.
struct Probe : engine::Object {
    // Keeps a reference to the log, so the log has to be declared before the probe and outlive it.
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    virtual ~Probe() = default;

    void OnInt(int value) { log.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { log.push_back(name + "-other:" + std::to_string(value)); }
    // The suffix tells which version ran: "-base" in a log of a DerivedProbe would mean the call
    // missed the override.
    virtual void OnVirtual(int value) { log.push_back(name + "-base:" + std::to_string(value)); }

    std::vector<std::string>& log;
    std::string name;
};

struct DerivedProbe : Probe {
    using Probe::Probe;
    void OnVirtual(int value) override { log.push_back(name + "-derived:" + std::to_string(value)); }
};

// The handler lives in a base that is not the first one, so the target pointer must be adjusted.
struct Counter {
    int calls = 0;
    // Packs both arguments into one number, so 4 and 2 give 42 and swapped arguments would give
    // 24.
    void OnPair(int a, int b) { calls += a * 10 + b; }
};
struct CountingObject : engine::Object, Counter {};

TEST(Event, InvokesHandlersInAddOrderWithArguments) {
    std::vector<std::string> log;
    Probe a(log, "a"), b(log, "b");
    Event<int> event;
    event.Invoke(1);  // no handlers: nothing happens
    event.AddListener(&a, &Probe::OnInt);
    event.AddListener(&b, &Probe::OnInt);
    // The second handler of a runs after b, because calls follow the order of adding and are not
    // grouped by target.
    event.AddListener(&a, &Probe::OnOther);
    event.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "a-other:7"}));
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(Event, CallsOperationsOfBaseClassesOnTheRightSubobject) {
    std::vector<std::string> log;
    DerivedProbe derived(log, "d");
    CountingObject counting;
    Event<int> one;
    Event<int, int> two;
    // The pointer names the base method, yet the call still has to reach the override in
    // DerivedProbe.
    one.AddListener(&derived, &Probe::OnVirtual);
    two.AddListener(&counting, &Counter::OnPair);
    one.Invoke(1);
    two.Invoke(4, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"d-derived:1"}));
    EXPECT_EQ(counting.calls, 42);
    // Removal must adjust the target pointer just as adding did, or the entry would not be found.
    EXPECT_TRUE(two.RemoveListener(&counting, &Counter::OnPair));
    EXPECT_EQ(two.ListenerCount(), 0u);
}

TEST(Event, RemovesOnlyAnEntryWithTheSameTargetAndOperation) {
    std::vector<std::string> log;
    Probe a(log, "a"), b(log, "b");
    Event<int> event;
    event.AddListener(&a, &Probe::OnInt);
    event.AddListener(&b, &Probe::OnInt);

    EXPECT_FALSE(event.RemoveListener(&a, &Probe::OnOther));  // same target, other operation
    Probe c(log, "c");
    EXPECT_FALSE(event.RemoveListener(&c, &Probe::OnInt));  // same operation, other target
    EXPECT_EQ(event.ListenerCount(), 2u);

    // A freshly built handler value, equal to the added one, removes it.
    void (Probe::*fresh)(int) = nullptr;
    // Handlers are compared by the method they point to, so which variable holds the pointer makes
    // no difference.
    fresh = &Probe::OnInt;
    EXPECT_TRUE(event.RemoveListener(&a, fresh));
    EXPECT_FALSE(event.RemoveListener(&a, fresh));  // no longer there: ignored
    event.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3"}));
}

TEST(Event, RemovesThroughAnotherStaticTypeOfTheSameTarget) {
    std::vector<std::string> log;
    DerivedProbe derived(log, "d");
    Event<int> event;
    event.AddListener(&derived, &Probe::OnVirtual);
    // Same object, seen as a Probe. Matching goes by the object and the method, not by the pointer
    // type used when adding.
    Probe* asBase = &derived;
    EXPECT_FALSE(event.RemoveListener(asBase, &Probe::OnInt));
    EXPECT_TRUE(event.RemoveListener(asBase, &Probe::OnVirtual));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, DuplicateHandlerRunsTwiceAndOneRemoveTakesOneEntry) {
    std::vector<std::string> log;
    Probe a(log, "a");
    Event<int> event;
    event.AddListener(&a, &Probe::OnInt);
    event.AddListener(&a, &Probe::OnInt);
    event.Invoke(1);
    // One entry of the two goes, so the next invoke still logs once.
    EXPECT_TRUE(event.RemoveListener(&a, &Probe::OnInt));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1", "a:2"}));
}

TEST(Event, SkipsAndDropsHandlersOfDestroyedTargets) {
    std::vector<std::string> log;
    // Held on the heap so that the test can end its life while the event still refers to it.
    auto gone = std::make_unique<Probe>(log, "gone");
    Probe kept(log, "kept");
    Event<int> event;
    event.AddListener(gone.get(), &Probe::OnInt);
    event.AddListener(&kept, &Probe::OnInt);
    gone.reset();  // its memory is freed: calling it would be a use after free
    // The dead entry is already left out of the count before any invoke has run.
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(5);
    event.Invoke(6);
    EXPECT_EQ(log, (std::vector<std::string>{"kept:5", "kept:6"}));
}

TEST(Event, ListOfARarelyInvokedEventDoesNotGrowWithDeadTargets) {
    std::vector<std::string> log;
    Event<int> event;
    for (int i = 0; i < 1000; ++i) {
        // Each probe dies at the end of its round, often leaving its address to the next one. An
        // entry for a dead probe must not come back to life because a new probe sits in the same
        // place.
        Probe shortLived(log, "p");
        event.AddListener(&shortLived, &Probe::OnInt);
    }
    Probe kept(log, "kept");
    event.AddListener(&kept, &Probe::OnInt);
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"kept:1"}));
}

// A target whose handler runs a scripted action on the event that is being invoked.
struct Actor : engine::Object {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> action;
    void OnFire() {
        // Logged before the action runs, so the call is on record even when the action throws or
        // removes the handler.
        log->push_back(name);
        if (action) {
            action();
        }
    }
};

// Subscribes named actors to one event and reports which of them ran. An actor's action is set
// after subscribing, so it can refer to the other actors.
class EventDuringInvoke : public ::testing::Test {
protected:
    Actor& Make(std::string name) {
        // Actors sit behind pointers, so the references handed out stay valid while the vector
        // grows, and a test can destroy one actor without moving the rest.
        actors_.push_back(std::make_unique<Actor>());
        Actor& actor = *actors_.back();
        actor.log = &log_;
        actor.name = std::move(name);
        return actor;
    }
    Actor& Subscribe(std::string name) {
        // Actors are numbered in actors_ by creation order, which is also the call order when all
        // are made through Subscribe.
        Actor& actor = Make(std::move(name));
        event_.AddListener(&actor, &Actor::OnFire);
        return actor;
    }
    std::vector<std::string> Fire() {
        // Starts from an empty log, so the result holds only the calls of this one invoke.
        log_.clear();
        event_.Invoke();
        return log_;
    }

    Event<> event_;
    std::vector<std::string> log_;
    std::vector<std::unique_ptr<Actor>> actors_;
};

TEST_F(EventDuringInvoke, RemovedLaterHandlerIsNotCalled) {
    Actor& a = Subscribe("a");
    Actor& b = Subscribe("b");
    Subscribe("c");
    // b has not been reached yet when a removes it, so the removal must take effect within the
    // running invoke.
    a.action = [&] { event_.RemoveListener(&b, &Actor::OnFire); };
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(event_.ListenerCount(), 2u);
}

TEST_F(EventDuringInvoke, HandlerRemovingItselfLetsTheRestRun) {
    Actor& a = Subscribe("a");
    Subscribe("b");
    a.action = [&] { event_.RemoveListener(&a, &Actor::OnFire); };
    // Taking out the current entry must not shift the list under the loop, which would skip b.
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Fire(), (std::vector<std::string>{"b"}));
}

TEST_F(EventDuringInvoke, AddedHandlerJoinsAtTheEndFromTheNextInvoke) {
    Actor& a = Subscribe("a");
    Subscribe("b");
    Actor& late = Make("late");
    a.action = [&] {
        event_.AddListener(&late, &Actor::OnFire);
        // The action runs once; otherwise each later invoke would add another entry for late.
        a.action = nullptr;
    };
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(event_.ListenerCount(), 3u);
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(EventDuringInvoke, HandlerAddedAndRemovedInTheSameInvokeNeverJoins) {
    Actor& a = Subscribe("a");
    Actor& late = Make("late");
    a.action = [&] {
        event_.AddListener(&late, &Actor::OnFire);
        // The new entry is still waiting to join, yet removal must find it there too. The second
        // Fire shows that nothing was left waiting.
        EXPECT_TRUE(event_.RemoveListener(&late, &Actor::OnFire));
        a.action = nullptr;
    };
    Fire();
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a"}));
}

TEST_F(EventDuringInvoke, ClearAndResubscribeRunsOnlyTheNewHandlerNextTime) {
    Actor& a = Subscribe("a");
    Subscribe("b");
    Actor& reply = Make("reply");
    // Drops a and b and adds reply in one step. b is not called although its turn was still to
    // come, and reply waits for the next invoke.
    a.action = [&] { event_.SetSoleListener(&reply, &Actor::OnFire); };
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Fire(), (std::vector<std::string>{"reply"}));
}

TEST_F(EventDuringInvoke, TargetDestroyedByAnEarlierHandlerIsSkipped) {
    Actor& a = Subscribe("a");
    Subscribe("b");
    Subscribe("c");
    // Index 1 is b, the second actor created. Only its slot is emptied, so c stays where it is.
    a.action = [&] { actors_[1].reset(); };
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(event_.ListenerCount(), 2u);
}

TEST_F(EventDuringInvoke, NestedInvokeRunsToCompletionFirst) {
    Actor& a = Subscribe("a");
    Subscribe("b");
    Actor& late = Make("late");
    int depth = 0;
    a.action = [&] {
        // Only the outer call adds and invokes; a runs again in the nested invoke with depth 2 and
        // stops there, which ends the recursion.
        if (++depth == 1) {
            event_.AddListener(&late, &Actor::OnFire);
            event_.Invoke();
        }
    };
    // Outer a, nested a and b, outer b; the handler added in the outer invoke runs in neither.
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "a", "b", "b"}));
    EXPECT_FALSE(event_.IsInvoking());
    // late joins once the outermost invoke has finished.
    EXPECT_EQ(event_.ListenerCount(), 3u);
}

TEST_F(EventDuringInvoke, ThrowingHandlerLeavesTheListUsable) {
    Actor& a = Subscribe("a");
    Subscribe("b");
    Actor& late = Make("late");
    a.action = [&] {
        event_.AddListener(&late, &Actor::OnFire);
        throw std::runtime_error("handler failed");
    };
    // Invoke is called directly, because Fire would not get as far as returning its log.
    EXPECT_THROW(event_.Invoke(), std::runtime_error);
    // The exception ends the invoke, so b is not called.
    EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(event_.IsInvoking());
    a.action = nullptr;
    // late was added just before the throw and still joins: the waiting entries are merged even
    // when the invoke is left by an exception.
    EXPECT_EQ(Fire(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST(EventCallable, RunsWhileItsOwnerLivesAndIsRemovedById) {
    std::vector<std::string> log;
    Event<std::string> event;
    auto owner = std::make_unique<Probe>(log, "owner");
    Probe* raw = owner.get();
    // Two lambdas cannot be compared as member pointers can, so the id is the handle for removing
    // this one.
    const engine::ListenerId id = event.AddListener(
        owner.get(), [raw](const std::string& text) { raw->log.push_back(raw->name + text); });
    // This handler takes the text by value and the one above by reference; one event serves both
    // forms.
    event.AddListener(owner.get(), [&log](std::string text) { log.push_back("by value " + text); });
    // Zero is the id returned when a handler is refused, so a real one has to differ from it.
    EXPECT_NE(id, 0u);
    event.Invoke("!");
    EXPECT_TRUE(event.RemoveListener(id));
    EXPECT_FALSE(event.RemoveListener(id));
    event.Invoke("?");
    owner.reset();  // the first callable would read freed memory if it still ran
    // Both handlers are out by now: the first was removed by id, the second went with its owner,
    // although it uses nothing of the owner.
    event.Invoke("x");
    EXPECT_EQ(log, (std::vector<std::string>{"owner!", "by value !", "by value ?"}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(EventCallable, HandlerMayAddManyHandlersAndStillUseItsCapture) {
    struct Context {
        Event<int> event;
        Probe owner;
        int added = 0;
    };
    std::vector<std::string> log;
    Context context{{}, Probe(log, "owner")};
    // One pointer of capture lives inside the handler's own storage: if adding regrew the list the
    // handler runs from, reading the capture afterwards would read freed memory.
    context.event.AddListener(&context.owner, [ctx = &context](int) {
        for (int i = 0; i < 64; ++i) {
            ctx->event.AddListener(&ctx->owner, [](int) {});
            ++ctx->added;
        }
        ctx->owner.log.push_back("added " + std::to_string(ctx->added));
    });
    context.event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"added 64"}));
    // The original handler plus the 64 it added, which joined when the invoke ended.
    EXPECT_EQ(context.event.ListenerCount(), 65u);
}

TEST(EventCallable, RemoveListenersOfTakesMemberAndCallableHandlersOfOneObject) {
    std::vector<std::string> log;
    Probe a(log, "a"), b(log, "b");
    Event<int> event;
    event.AddListener(&a, &Probe::OnInt);
    event.AddListener(&a, [&log](int v) { log.push_back("lambda:" + std::to_string(v)); });
    event.AddListener(&b, &Probe::OnInt);
    // Both handlers tied to a are taken whatever their form, and the return value is how many
    // went.
    EXPECT_EQ(event.RemoveListenersOf(&a), 2u);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1"}));
}

TEST(EventCallable, MissingTargetOrOwnerIsIgnored) {
    Event<int> event;
    Probe* none = nullptr;
    EXPECT_EQ(event.AddListener(none, &Probe::OnInt), 0u);
    // A callable without an owner has no lifetime to follow, so it is refused like a missing
    // target.
    EXPECT_EQ(event.AddListener(nullptr, [](int) {}), 0u);
    EXPECT_EQ(event.ListenerCount(), 0u);
    event.Invoke(1);
}

}  // namespace
