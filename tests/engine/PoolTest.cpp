/*
 * Drives a spawn pool through real engine frames and checks which object comes back, in what order
 * its hooks run and what is logged. A prefab's builder puts a hook-recording component on each new
 * copy; spawning places and wakes a copy, and despawning switches it off and parks it under the
 * pool's group for the next spawn. Hooks append to one shared list that is emptied before every
 * test, so comparing the list checks order as well as number. Delays pass only when a test steps
 * the manual clock.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/Poolable.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> calls;

// A pooled node: counts its hooks and records what it saw when it woke.
class PooledNode : public Component, public Poolable {
public:
    // Kept per component, so they carry over from one use to the next: a reused copy shows one
    // awake and two enables, a new copy one of each.
    int awakes = 0;
    int enables = 0;
    Vector3 positionAtAwake;
    Vector3 positionAtEnable;

    void OnSpawned(SpawnPool& pool) override { calls.push_back("OnSpawned " + pool.GetName()); }
    void OnDespawned(SpawnPool& pool) override { calls.push_back("OnDespawned " + pool.GetName()); }

protected:
    void Awake() override {
        ++awakes;
        positionAtAwake = GetTransform().GetPosition();
    }
    void OnEnable() override {
        ++enables;
        positionAtEnable = GetTransform().GetPosition();
        calls.push_back("OnEnable");
    }
    void OnDisable() override { calls.push_back("OnDisable"); }
};

// Each call makes a separate template, even for an equal name; copies of the returned Prefab still
// count as the same one.
Prefab MakeNodePrefab(const char* name = "Node") {
    return Prefab(name, [](GameObject& root) {
        root.AddComponent<PooledNode>();
        GameObject::Create("mesh", &root.GetTransform());
    });
}

// Members are built in declaration order: the engine needs the clock, and the pool is looked up
// only once the engine exists.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Log::ResetCounts();
    }
    void Frames(int n = 1, double seconds = 0.1) { engine.StepFrames(clock, n, seconds); }

    ManualClock clock;
    Engine engine{clock};
    SpawnPool& nodes = PoolManager::Pools("Nodes");
    Prefab prefab = MakeNodePrefab();
};

TEST_F(PoolTest, RegistryGivesOnePoolPerName) {
    EXPECT_EQ(&PoolManager::Pools("Nodes"), &nodes);
    EXPECT_NE(&PoolManager::Pools("Fxs"), &nodes);
    EXPECT_EQ(PoolManager::Pools("Fxs").GetName(), "Fxs");
}

TEST_F(PoolTest, PrefabBuildsInactiveThenWakesPlaced) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* copy = Instantiate(prefab, {1.0f, 2.0f, 3.0f}, {}, &parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Node");
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent->GetTransform());
    auto* node = copy->GetComponent<PooledNode>();
    EXPECT_EQ(node->awakes, 1);
    EXPECT_EQ(node->positionAtAwake, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_NE(copy->GetTransform().Find("mesh"), nullptr);
    EXPECT_EQ(Instantiate(Prefab()), nullptr);  // logged
}

TEST_F(PoolTest, DespawnedInstanceComesBackWithOnEnableAgain) {
    GameObject* first = nodes.Spawn(prefab, {1.0f, 0.0f, 0.0f});
    auto* node = first->GetComponent<PooledNode>();
    EXPECT_TRUE(nodes.IsSpawned(first));
    EXPECT_EQ(calls, (std::vector<std::string>{"OnEnable", "OnSpawned Nodes"}));
    first->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});  // say a tween left it grown

    calls.clear();
    nodes.Despawn(first);
    // OnDespawned comes first, so the component hears of its return before it is disabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDespawned Nodes", "OnDisable"}));
    EXPECT_FALSE(nodes.IsSpawned(first));
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->GetTransform().GetParent(), &nodes.GetGroup());
    EXPECT_EQ(nodes.GetWaitingCount(), 1);

    calls.clear();
    GameObject* parent = GameObject::Create("lane");
    GameObject* second = nodes.Spawn(prefab, {0.0f, 5.0f, 0.0f}, {}, &parent->GetTransform());
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GetComponent<PooledNode>(), node);
    EXPECT_EQ(node->awakes, 1);
    EXPECT_EQ(node->enables, 2);
    // The new place is set before the object is switched on, so OnEnable never sees the position
    // of the previous use.
    EXPECT_EQ(node->positionAtEnable, (Vector3{0.0f, 5.0f, 0.0f}));
    EXPECT_EQ(second->GetTransform().GetLocalScale(), Vector3::One());
    EXPECT_EQ(second->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_EQ(calls, (std::vector<std::string>{"OnEnable", "OnSpawned Nodes"}));

    // A second spawn while the first is out makes a new copy; another template never shares.
    GameObject* third = nodes.Spawn(prefab);
    EXPECT_NE(third, first);
    nodes.Despawn(third);
    Prefab bomb = MakeNodePrefab("Bomb");
    EXPECT_NE(nodes.Spawn(bomb), third);
    // The Bomb spawn left this copy waiting, so it is still there for its own template.
    EXPECT_EQ(nodes.Spawn(Prefab(prefab)), third);  // a copy of a prefab is the same template
}

TEST_F(PoolTest, DelayedDespawnFollowsGameTime) {
    GameObject* effect = nodes.Spawn(prefab);
    nodes.Despawn(effect, 0.5f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay. The ten frames at time scale 0
    // add nothing, and one more frame reaches 0.5 s.
    Frames(4);
    EXPECT_TRUE(nodes.IsSpawned(effect));
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_TRUE(nodes.IsSpawned(effect));
    Time::SetTimeScale(1.0f);
    Frames();
    EXPECT_FALSE(nodes.IsSpawned(effect));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(PoolTest, DelayedDespawnNeverEndsALaterUse) {
    GameObject* effect = nodes.Spawn(prefab);
    nodes.Despawn(effect, 0.5f);
    Frames();
    nodes.Despawn(effect);  // given back early...
    GameObject* again = nodes.Spawn(prefab);
    ASSERT_EQ(again, effect);  // ...and reused before the delay is up
    // One second runs well past the first use's 0.5 s deadline. Both uses share one pointer, so
    // the pointer alone cannot tell a stale delay from a current one.
    Frames(10);
    EXPECT_TRUE(nodes.IsSpawned(again));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(PoolTest, BadDespawnsAreLoggedAndChangeNothing) {
    GameObject* node = nodes.Spawn(prefab);
    GameObject* stranger = GameObject::Create("stranger");
    GameObject* doomed = nodes.Spawn(prefab);
    nodes.Despawn(node);
    calls.clear();
    nodes.Despawn(node);      // already given back
    nodes.Despawn(stranger);  // never spawned here
    nodes.Despawn(nullptr);
    PoolManager::Pools("Fxs").Despawn(doomed);  // another pool's
    Destroy(doomed);
    nodes.Despawn(doomed);  // being destroyed
    Frames();
    nodes.Despawn(doomed);  // destroyed (its memory is gone: the pool must not read it)
    nodes.Despawn(doomed, 1.0f);
    // Six immediate calls and one delayed call; the delayed one warns at once, as no frame runs
    // after it.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable"}));  // only the destroyed one's own hook
    EXPECT_TRUE(stranger->IsActiveSelf());
    EXPECT_EQ(nodes.GetWaitingCount(), 1);
    EXPECT_EQ(nodes.GetSpawnedCount(), 0);
}

TEST_F(PoolTest, PoolRecoversWhenItsSceneGoesAway) {
    GameObject* old = nodes.Spawn(prefab);
    // The first copy is still out, so this makes a second one and leaves one spawned and one
    // waiting when the scene goes.
    nodes.Despawn(nodes.Spawn(prefab));
    // Taken while the object lives, because the raw pointer cannot be asked afterwards.
    ObjectHandle oldHandle = old->GetHandle();
    engine.DestroySceneObjects(engine.GetSceneManager().GetActiveScene());  // the play scene unloads
    Frames();
    EXPECT_FALSE(oldHandle.IsAlive());
    EXPECT_EQ(nodes.GetSpawnedCount() + nodes.GetWaitingCount(), 0);
    GameObject* fresh = nodes.Spawn(prefab);
    ASSERT_NE(fresh, nullptr);
    // A parent destroyed with the scene must not be used again for new copies.
    EXPECT_TRUE(fresh->GetTransform().GetParent()->GetGameObject().IsAlive());
    nodes.Despawn(fresh);
    EXPECT_EQ(nodes.GetWaitingCount(), 1);
}

TEST_F(PoolTest, PreloadFillsTheWaitingList) {
    nodes.Preload(prefab, 3);
    EXPECT_EQ(nodes.GetWaitingCount(), 3);
    nodes.Preload(prefab, 2);
    // Preload tops the waiting list up to the number asked for: 2 after 3 leaves 3, not 5.
    EXPECT_EQ(nodes.GetWaitingCount(), 3);
    nodes.Spawn(prefab);
    EXPECT_EQ(nodes.GetWaitingCount(), 2);
    EXPECT_EQ(nodes.GetSpawnedCount(), 1);
}

}  // namespace
