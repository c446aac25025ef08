/*
 * Tests scene loading on a hand-stepped engine: which objects survive a change of scene, when an
 * asynchronous load completes, and how a singleton component deals with a second instance. The
 * fixture registers two scenes by builder function, and each load runs the builder afresh. Loading
 * "Home" twice therefore creates a rival Session.
 */
#include "engine/Engine.h"
#include "engine/scene/Singleton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Session : public Singleton<Session> {
protected:
    void Awake() override {
        // A second instance fails the claim and returns before the count, so wakes counts
        // successful claims.
        if (!ClaimInstance(/*persistent=*/true)) return;
        ++wakes;
    }

public:
    static inline int wakes = 0;
};

class Listener : public Component {};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static and would otherwise carry over between tests.
        Session::wakes = 0;
        auto& scenes = engine.GetSceneManager();
        scenes.RegisterScene("Home", [](Scene&) {
            GameObject::Create("Session")->AddComponent<Session>();
            GameObject::Create("Menu");
        });
        scenes.RegisterScene("InGame", [](Scene&) { GameObject::Create("Node"); });
    }
    ManualClock clock;
    Engine engine{clock};
};

TEST_F(SceneTest, AsyncLoadTakesFramesReplacesTheSceneAndKeepsPersistentObjects) {
    auto& scenes = engine.GetSceneManager();
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    ASSERT_NE(Session::instance, nullptr);

    GameObject* listenerObject = GameObject::Create("listener");
    DontDestroyOnLoad(listenerObject);
    auto* listener = listenerObject->AddComponent<Listener>();
    std::vector<std::string> loaded;
    // Added after "Home" was loaded, so the first name recorded is "InGame".
    scenes.AddSceneLoadedListener(*listener, [&](Scene& s) {
        loaded.push_back(s.GetName());
        EXPECT_NE(FindGameObject(s.GetName() == "InGame" ? "Node" : "Menu"), nullptr);  // built first
    });

    auto op = scenes.LoadSceneAsync("InGame");
    ASSERT_NE(op, nullptr);
    // One frame in, the old scene is still whole; it is replaced when the load completes.
    engine.StepFrames(clock, 1);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(FindGameObject("Menu"), nullptr);
    engine.StepFrames(clock, SceneManager::kLoadFrames);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(loaded, std::vector<std::string>{"InGame"});
    EXPECT_EQ(scenes.GetActiveScene().GetName(), "InGame");
    EXPECT_EQ(FindGameObject("Menu"), nullptr);
    EXPECT_NE(FindGameObject("Session"), nullptr);
    EXPECT_NE(FindGameObject("listener"), nullptr);

    // Back home: the new scene's Session is a second instance and destroys its own object.
    scenes.LoadSceneNow("Home");
    // Lets pending destruction finish before the objects are counted.
    engine.StepFrames(clock, 1);
    EXPECT_EQ(engine.GetObjects().size(), 3u);  // Session, listener, Menu
    EXPECT_EQ(Session::wakes, 1);
    EXPECT_EQ(FindGameObject("Session")->GetComponent<Session>(), Session::instance);
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    EXPECT_EQ(engine.GetSceneManager().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(engine.GetSceneManager().LoadSceneNow("Nowhere"));
}

TEST_F(SceneTest, SingletonInstanceClearsWhenDestroyed) {
    engine.GetSceneManager().LoadSceneNow("Home");
    // Destroying the object must also reset the static pointer, or it would dangle.
    Destroy(&Session::instance->GetGameObject());
    engine.StepFrames(clock, 1);
    EXPECT_EQ(Session::instance, nullptr);
}

}  // namespace
