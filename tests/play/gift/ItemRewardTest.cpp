#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "play/gift/ItemReward.h"
#include "play/swipe/SwipeRunTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using E = GameEventManager;

class ItemRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        engine::GameObject::Create("SwipeRunTime")->AddComponent<SwipeRunTime>();
        engine::GameObject* object = engine::GameObject::Create("ItemReward");
        item = object->AddComponent<ItemReward>();
        E::ComboRewardEvent.AddListener(&recorder, [this](int32_t count) { counts.push_back(count); });
        engine.StepFrames(clock, 1);
    }
    void TearDown() override {
        E::ComboRewardEvent.RemoveListenersOf(&recorder);
        engine::PlayerPrefs::SetStore(previous);
    }

    // Finger `index` reported at `to`, having been at `from`, with its ray over the item or not
    // (the ray tester's report comes first, as in play).
    void Move(int32_t index, engine::Vector2 from, engine::Vector2 to, bool overItem = true) {
        if (overItem)
            E::FingerCutNodeEvent.Invoke(index);
        else
            E::RemoveFingerCutNodeEvent.Invoke(index);
        engine::Finger finger;
        finger.Index = index;
        finger.LastScreenPosition = from;
        finger.ScreenPosition = to;
        engine::TouchInput::Get().fingerUpdate.Invoke(finger);
    }
    // A straight drag rightwards across the item in `steps` reports.
    void Drag(int32_t index, float y, int steps = 6) {
        for (int i = 0; i < steps; ++i) Move(index, {100.0f + 20 * i, y}, {120.0f + 20 * i, y});
    }
    void Lift(int32_t index) {
        engine::Finger finger;
        finger.Index = index;
        engine::TouchInput::Get().fingerUp.Invoke(finger);
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::Object recorder;
    ItemReward* item = nullptr;
    std::vector<int32_t> counts;  // ComboRewardEvent, in order
};

TEST_F(ItemRewardTest, EachSeparateSlashCounts) {
    Drag(0, 300.0f);  // one straight drag: one slash
    EXPECT_EQ(counts, std::vector<int32_t>{1});

    Lift(0);
    Drag(0, 300.0f);  // lift and slash again: counts again
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2}));

    Move(0, {240.0f, 300.0f}, {260.0f, 300.0f}, /*overItem=*/false);  // leaves the item...
    Move(0, {260.0f, 300.0f}, {240.0f, 300.0f});                      // ...and comes back the other way
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3}));

    Drag(1, 200.0f);  // two fingers at once count once each
    Drag(2, 400.0f);
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(item->streakCombo, 5);
}

TEST_F(ItemRewardTest, AFingerThatHasNotReachedTheItemOrStandsStillCountsNothing) {
    Move(0, {100.0f, 300.0f}, {140.0f, 300.0f}, /*overItem=*/false);
    Move(1, {100.0f, 300.0f}, {100.0f, 300.0f});  // over it but not moving
    EXPECT_TRUE(counts.empty());
}

TEST_F(ItemRewardTest, TheItemStaysOneSecondLongerThanTheStars) {
    struct Case {
        int32_t nodes, sliced;
        float seconds;
    };
    // 10 nodes all sliced rate 3 stars; 8 sliced rate 2; none, 0; a chart of no nodes earns none.
    for (const Case& c : {Case{10, 10, 4.0f}, Case{10, 8, 3.0f}, Case{10, 0, 0.0f}, Case{0, 0, 0.0f}}) {
        SCOPED_TRACE(c.seconds);
        auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        session->starHandle = std::make_unique<StarCalculate>(c.nodes);
        session->starHandle->AddCount(c.sliced);
        item->GetGameObject().SetActive(false);

        EXPECT_FLOAT_EQ(item->GetTimeSlice(), c.seconds);
        item->StartReward();
        EXPECT_EQ(item->GetGameObject().IsActiveSelf(), c.seconds > 0.0f);
        if (c.seconds > 0.0f) {
            engine.StepFrames(clock, static_cast<int>(c.seconds * 60.0f) - 6);
            EXPECT_TRUE(item->GetGameObject().IsActiveSelf());
            engine.StepFrames(clock, 12);
            EXPECT_FALSE(item->GetGameObject().IsActiveSelf());
        }
        engine::Destroy(&session->GetGameObject());
        engine.StepFrames(clock, 1);
    }
    EXPECT_FLOAT_EQ(item->GetTimeSlice(), 3.0f);  // no session: the rating counts as 2 stars
}

}  // namespace
