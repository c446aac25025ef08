// Nodes played by scripted fingers. Timelines count analysis frames (two game frames each: the one
// in which the frame starts being heard, then a second one); the node of these tests has index 200,
// and it is made during the report of frame 104, so it opens at 194 (frameActive 18) and expires at
// the report of 212.
#include "core/GameManager.h"
#include "engine/Log.h"
#include "testkit/PlayRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testkit::PlayRig;
using Lines = std::vector<std::string>;

constexpr int32_t kIndex = 200;
constexpr int32_t kMade = 104;
constexpr engine::Vector2 kOnNode{500.0f, 500.0f};  // the node shows at the screen's centre

class NodeTest : public ::testing::Test {
protected:
    // Plays on from where the last call stopped (at first, the frame after the node was made) through
    // `last`, calling `script(frame)` between the two game frames of every analysis frame.
    template <class Script>
    void Play(int32_t last, Script script) {
        for (; next_ <= last; ++next_) {
            rig().Hear(next_);
            script(next_);
            rig().Hold();
        }
    }
    void Play(int32_t last) {
        Play(last, [](int32_t) {});
    }
    Node* Make(TypeDirection type, float speed = -8.3f, bool gift = false) {
        rig().Frame(kMade);
        Node* node = rig().Spawn(type, kIndex, speed, gift);
        EXPECT_NE(node, nullptr);
        return node;
    }
    // A point on the screen's middle row.
    static engine::Vector2 At(float x) { return {x, 500.0f}; }

    PlayRig& rig() { return *rig_; }
    // A new play scene in place of the current one (one engine at a time: the playfield marker and the
    // classifier are singletons).
    PlayRig& Fresh(bool withPlayfield = true) {
        rig_.reset();
        rig_ = std::make_unique<PlayRig>(withPlayfield);
        next_ = kMade + 1;
        return *rig_;
    }

    std::unique_ptr<PlayRig> rig_ = std::make_unique<PlayRig>();
    int32_t next_ = kMade + 1;
};

// A resting finger on an All node cuts it in the first game frame it is reported over the open node,
// so touching in the second game frame of frame f judges the cut at f. Offsets are cut frame − index.
TEST_F(NodeTest, JudgesByTheOffsetWithinTheWindow) {
    struct Case {
        float speed;  // −8.3 keeps the 18-frame window; slower nodes get 27
        int32_t offset;
        Lines heard;
    };
    const Case cases[] = {
        {-8.3f, -7, {"miss"}},        {-8.3f, -6, {"great 200"}},  {-8.3f, -3, {"great 200"}},
        {-8.3f, -2, {"perfect 200"}}, {-8.3f, 0, {"perfect 200"}}, {-8.3f, 2, {"perfect 200"}},
        {-8.3f, 3, {"great 200"}},    {-8.3f, 11, {"great 200"}},  {-8.3f, 12, {"miss"}},
        {-6.0f, -10, {"miss"}},       {-6.0f, -9, {"great 200"}},  {-6.0f, -3, {"great 200"}},
        {-6.0f, -2, {"perfect 200"}}, {-6.0f, 17, {"great 200"}},  {-6.0f, 18, {"miss"}},
    };
    for (const Case& c : cases) {
        PlayRig& local = Fresh();
        local.Frame(kMade);
        ASSERT_NE(local.Spawn(TypeDirection::All, kIndex, c.speed), nullptr);
        for (int32_t f = kMade + 1; f <= kIndex + 20; ++f) {
            local.Hear(f);
            if (f == kIndex + c.offset)
                local.fingers.Press(1, kOnNode);
            local.Hold();
            local.fingers.Release(1);
        }
        EXPECT_EQ(local.hub.Take({"perfect", "great", "miss"}), c.heard)
            << "speed " << c.speed << ", offset " << c.offset;
        EXPECT_EQ(local.SpawnedNodes(), 0);
    }
}

TEST_F(NodeTest, RaisesItsLifeEventsInOrderAndLeavesNoSubscription) {
    Make(TypeDirection::Right, -8.3f, /*gift=*/true);
    EXPECT_EQ(rig().hub.Take(), (Lines{"create 4 200", "gift 200"}));
    Play(kIndex - 26);
    EXPECT_EQ(rig().hub.Take(), Lines{});
    Play(kIndex - 25);  // the ring starts 25 frames ahead, for 25/30 s at a frequency scale of 1
    EXPECT_EQ(rig().hub.Take(), (Lines{"ring 0.833 200"}));
    Play(kIndex - 6);
    EXPECT_EQ(rig().hub.Take(), (Lines{"moment 200"}));
    EXPECT_EQ(GameEventManager::CutNodeEvent.ListenerCount(), 1u);
    Play(kIndex + 11);
    EXPECT_EQ(rig().hub.Take(), Lines{});
    rig().Hear(kIndex + 12);
    EXPECT_EQ(rig().hub.Take(), (Lines{"miss"}));

    EXPECT_EQ(rig().SpawnedNodes(), 0);
    EXPECT_EQ(GameEventManager::CutNodeEvent.ListenerCount(), 0u);
    EXPECT_EQ(rig().clock.timing.ListenerCount(), 0u);
    EXPECT_EQ(engine::TouchInput::Get().fingerUpdate.ListenerCount(), 1u);  // the ray tester alone
    EXPECT_EQ(engine::TouchInput::Get().fingerUp.ListenerCount(), 0u);
}

// The ray tester hears each finger first, so a cut is taken with the flags of the finger's previous
// movement, through its previous position. A Right node; the finger stays on the node (x 400..600).
//
//   game frame (frame 196):     1        2        3        4         5
//   finger x:                 560 ───▶ 540 ───▶ 520 ───▶ 540 ────▶ 560
//   movement:                 down     left     left     right     right
//   ray through (previous):   560      560      540      520       540     all on the node
//   flags at the ray test:    off      off      off      off(left) on      ◀ cut here
TEST_F(NodeTest, CutTakesTheFlagsOfThePreviousMovement) {
    Node* node = Make(TypeDirection::Right);
    Play(kIndex - 5);
    const float xs[] = {560.0f, 540.0f, 520.0f, 540.0f, 560.0f};
    rig().clock.current = kIndex - 4;
    for (int step = 0; step < 5; ++step) {
        rig().fingers.Press(7, At(xs[step]));
        rig().Step();
        if (step < 4) {
            EXPECT_EQ(rig().hub.Take({"slice"}), Lines{}) << "game frame " << step + 1;
        }
        if (step == 3) {
            EXPECT_TRUE(node->isSwift);  // set after the ray test of this report
        }
    }
    EXPECT_EQ(rig().hub.Take({"slice", "perfect", "great"}), (Lines{"slice 200", "great 200"}));
}

// The same finger moving only against the node's direction never cuts it.
TEST_F(NodeTest, MovementAgainstTheDirectionNeverCuts) {
    Make(TypeDirection::Right);
    float x = 590.0f;
    Play(kIndex + 12, [&](int32_t f) {
        if (f >= kIndex - 6)
            rig().fingers.Press(7, At(x -= 5.0f));
    });
    EXPECT_EQ(rig().hub.Take({"slice", "miss"}), (Lines{"miss"}));
}

// Two fingers swipe across one node in the same game frames: one slice, one judgement.
//
//   frames 198..199:  finger A  420 → 440 → 460 → 480   (y 500)
//                     finger B  420 → 440 → 460 → 480   (y 520)
TEST_F(NodeTest, TwoFingersOnOneNodeSliceItOnce) {
    for (TypeDirection type : {TypeDirection::Right, TypeDirection::All}) {
        PlayRig& local = Fresh();
        local.Frame(kMade);
        local.Spawn(type, kIndex);
        float x = 400.0f;
        for (int32_t f = kMade + 1; f <= kIndex + 12; ++f) {
            auto swipe = [&] {
                if (f < kIndex - 2 || f > kIndex - 1)
                    return;
                x += 20.0f;
                local.fingers.Press(1, {x, 500.0f});
                local.fingers.Press(2, {x, 520.0f});
            };
            swipe();
            local.Hear(f);
            swipe();
            local.Hold();
        }
        EXPECT_EQ(local.hub.Take({"slice", "perfect", "great", "miss"}), (Lines{"slice 200", "perfect 200"}))
            << GetName(type);
    }
}

// Fingers held still: an All node is cut as soon as its window opens under the finger; a directed
// node is not cut by a resting finger.
TEST_F(NodeTest, RestingFingerCutsOnlyAllNodes) {
    for (TypeDirection type : {TypeDirection::All, TypeDirection::UpLeft}) {
        PlayRig& local = Fresh();
        local.Frame(kMade);
        local.Spawn(type, kIndex);
        local.fingers.Press(3, kOnNode);
        for (int32_t f = kMade + 1; f <= kIndex + 12; ++f) local.Frame(f);
        Lines expected = type == TypeDirection::All ? Lines{"slice 200", "great 200"} : Lines{"miss"};
        EXPECT_EQ(local.hub.Take({"slice", "perfect", "great", "miss"}), expected) << GetName(type);
    }
}

// A bomb: no moment, ring or miss of its own; a resting finger leaves it alone; any movement over it
// cuts it, which breaks the combo (SlideBombEvent) and judges nothing.
TEST_F(NodeTest, BombsAreCutByAnyMovementAndNeverMissed) {
    {
        PlayRig& local = Fresh();
        local.Frame(kMade);
        local.Spawn(TypeDirection::Bomb, kIndex, -8.3f, /*gift=*/true);
        local.fingers.Press(3, kOnNode);
        for (int32_t f = kMade + 1; f <= kIndex + 12; ++f) local.Frame(f);
        EXPECT_EQ(local.hub.Take(), (Lines{"create 4 200"}));
        EXPECT_EQ(local.SpawnedNodes(), 0);  // expired quietly
    }
    {
        PlayRig& local = Fresh();
        local.Frame(kMade);
        local.Spawn(TypeDirection::Bomb, kIndex);
        float y = 480.0f;
        for (int32_t f = kMade + 1; f <= kIndex + 12; ++f) {
            local.Hear(f);
            if (f >= kIndex)
                local.fingers.Press(3, {500.0f, y += 10.0f});  // upward
            local.Hold();
        }
        EXPECT_EQ(local.hub.Take(), (Lines{"create 4 200", "bomb"}));
    }
}

// Fingers 0 and 1 count; a third finger keeps its number 2 while it touches, so it is ignored even
// after finger 0 lifts. The next finger down takes the free number 0 and cuts.
//
//   frames 196..:   contact 10 (finger 0) rests at x 100 until frame 198, then lifts
//                   contact 11 (finger 1) rests at x 900
//                   contact 12 (finger 2) swipes right over the node, 10 pixels per game frame from x 440
//   frame 200:      contact 12 lifts; contact 13 (finger 0) swipes right over the node from x 440
TEST_F(NodeTest, OnlyFingersZeroAndOneCount) {
    Make(TypeDirection::Right);
    rig().fingers.Press(10, At(100.0f));
    rig().fingers.Press(11, At(900.0f));
    float x = 440.0f;
    bool fourth = false;
    Lines byTheThird;
    for (int32_t f = kMade + 1; f <= kIndex + 12; ++f) {
        auto script = [&] {
            if (f == kIndex && !fourth) {
                x = 440.0f;
                fourth = true;
            }
            if (f >= kIndex - 4)
                rig().fingers.Press(f < kIndex ? 12 : 13, At(x += 10.0f));
            if (f == kIndex - 2)
                rig().fingers.Release(10);
            if (f == kIndex)
                rig().fingers.Release(12);
        };
        script();
        rig().Hear(f);
        script();
        rig().Hold();
        if (f == kIndex - 1)
            byTheThird = rig().hub.Take({"slice"});
    }
    EXPECT_EQ(byTheThird, Lines{});
    EXPECT_EQ(rig().hub.Take({"slice", "perfect", "great", "miss"}), (Lines{"slice 200", "perfect 200"}));
}

// Two fingers at once, one game frame per step (the node open, at its perfect frame): each finger's
// swipe flag is its own, set and cleared by its number, and a ray cuts with the flag of its own
// finger. The node covers x and y 300..700 on screen; (900, 900) is off it.
TEST_F(NodeTest, TwoFingersCutOnlyWithTheirOwnMovement) {
    struct Touch {
        int64_t contact;
        float x, y;  // x < 0: lift
    };
    struct Case {
        const char* name;
        TypeDirection type;
        std::vector<std::vector<Touch>> steps;
        Lines heard;
    };
    const Case cases[] = {
        {"finger 1 swipes off the node, finger 0 lifts, finger 1 rests, a tap lands on the node",
         TypeDirection::Right,
         {{{1, 100, 500}, {2, 900, 900}}, {{2, 920, 900}}, {{1, -1, 0}}, {}, {{3, 500, 500}}, {}, {}},
         {"miss"}},
        {"the same before a bomb",
         TypeDirection::Bomb,
         {{{1, 100, 500}, {2, 900, 900}}, {{2, 920, 900}}, {{1, -1, 0}}, {}, {{3, 500, 500}}, {}, {}},
         {}},
        {"a finger rests on a bomb while the other swipes elsewhere",
         TypeDirection::Bomb,
         {{{1, 500, 500}, {2, 900, 900}}, {{2, 920, 900}}, {{2, 940, 900}}, {{2, 960, 900}}},
         {}},
        {"a finger rests on a node while the other swipes its way elsewhere",
         TypeDirection::Right,
         {{{1, 500, 500}, {2, 900, 900}}, {{2, 920, 900}}, {{2, 940, 900}}, {{2, 960, 900}}},
         {"miss"}},
        {"finger 0 lifts in the middle of finger 1's swipe, which still cuts",
         TypeDirection::Right,
         {{{1, 100, 100}, {2, 420, 500}}, {{1, -1, 0}, {2, 440, 500}}, {{2, 460, 500}}},
         {"slice 200", "perfect 200"}},
        {"both swipe the node in the same frames: one cut",
         TypeDirection::Right,
         {{{1, 420, 450}, {2, 420, 550}}, {{1, 440, 450}, {2, 440, 550}}, {{1, 460, 450}, {2, 460, 550}}},
         {"slice 200", "perfect 200"}},
    };
    for (const Case& c : cases) {
        PlayRig& local = Fresh();
        local.Frame(kMade);
        ASSERT_NE(local.Spawn(c.type, kIndex), nullptr);
        for (int32_t f = kMade + 1; f < kIndex; ++f) local.Frame(f);
        for (const std::vector<Touch>& step : c.steps) {
            for (const Touch& t : step) {
                if (t.x < 0)
                    local.fingers.Release(t.contact);
                else
                    local.fingers.Press(t.contact, {t.x, t.y});
            }
            local.Step();
        }
        local.fingers.ReleaseAll();
        for (int32_t f = kIndex; f <= kIndex + 12; ++f) local.Frame(f);
        EXPECT_EQ(local.hub.Take({"slice", "perfect", "great", "miss", "bomb"}), c.heard) << c.name;
    }
}

TEST_F(NodeTest, NodesOutsideThePlaySceneNeverOpenNorExpire) {
    PlayRig& outside = Fresh(/*withPlayfield=*/false);
    outside.Frame(kMade);
    Node* node = outside.Spawn(TypeDirection::All, kIndex);
    ASSERT_NE(node, nullptr);
    const float startZ = node->GetTransform().GetPosition().z;
    outside.fingers.Press(1, kOnNode);
    for (int32_t f = kMade + 1; f <= kIndex + 30; ++f) outside.Frame(f);
    EXPECT_EQ(outside.hub.Take(), (Lines{"create 4 200"}));
    EXPECT_EQ(outside.SpawnedNodes(), 1);
    EXPECT_FALSE(node->isActiveTime);
    EXPECT_LT(node->GetTransform().GetPosition().z, startZ);  // it still flies
}

// Movement along the forward axis, and the slow-down: ten frames after Init five cuts of 10 %, 0.1 s
// apart, leave 0.9⁵ of the speed.
TEST_F(NodeTest, SlowsDownToAboutSixTenthsShortlyAfterItIsMade) {
    Node* node = Make(TypeDirection::Up, -10.0f);
    Play(kMade + 9);
    EXPECT_FLOAT_EQ(node->speed, -10.0f);
    EXPECT_FALSE(node->isSlowDownSpeed);
    Play(kMade + 10 + 18);  // 0.6 s more
    EXPECT_TRUE(node->isSlowDownSpeed);
    EXPECT_NEAR(node->speed, -10.0f * 0.59049f, 1e-4f);
    EXPECT_EQ(node->GetTransform().GetPosition().x, 0.0f);
    EXPECT_EQ(node->GetTransform().GetPosition().y, 0.0f);
}

// Gifts exist only in normal plays; in other modes the marker stays hidden whatever the chart asks.
TEST_F(NodeTest, GiftsOnlyInNormalPlays) {
    engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
    GameManager* session = sessionObject->AddComponent<GameManager>();
    ASSERT_EQ(GameManager::GetInstance(), session);
    for (ModePlay mode : {ModePlay::Normal, ModePlay::PvP, ModePlay::LocalFile, ModePlay::Champion}) {
        session->gameType = mode;
        rig().hub.Take();
        rig().Frame(kMade);
        Node* node = rig().Spawn(TypeDirection::All, kIndex, -8.3f, /*gift=*/true);
        ASSERT_NE(node, nullptr);
        const bool normal = mode == ModePlay::Normal;
        EXPECT_EQ(node->isGift, normal) << GetName(mode);
        EXPECT_EQ(node->goGift->IsActiveSelf(), normal) << GetName(mode);
        rig().fingers.Press(1, kOnNode);
        for (int32_t f = kMade + 1; f <= kIndex; ++f) rig().Frame(f);
        rig().fingers.Release(1);
        rig().Frame(kIndex + 1);
        Lines gifts = rig().hub.Take({"gift", "giftslice"});
        EXPECT_EQ(gifts, normal ? (Lines{"gift 200", "giftslice 200"}) : Lines{}) << GetName(mode);
        rig().clock.lastReported = kMade - 1;  // the next round replays the same frames
    }
}

}  // namespace

namespace {

// The charts' spawner: the template of the wanted direction, from the "Nodes" pool, unrotated, each
// live node under a name of its own; a reused node starts its cycle afresh but keeps a long window.
TEST(NodeTemplatesTest, SpawnsNamedUnrotatedNodesFromThePool) {
    PlayRig rig;
    rig.Frame(kMade);
    Node* slow = rig.Spawn(TypeDirection::DownLeft, kIndex, -6.0f);
    Node* other = rig.Spawn(TypeDirection::DownLeft, kIndex + 1);
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(slow, other);
    EXPECT_NE(slow->GetGameObject().GetName(), other->GetGameObject().GetName());
    EXPECT_EQ(slow->type, TypeDirection::DownLeft);
    EXPECT_EQ(slow->GetTransform().GetRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(slow->frameActive, 27);
    EXPECT_EQ(other->frameActive, 18);
    EXPECT_EQ(rig.SpawnedNodes(), 2);

    for (int32_t f = kMade + 1; f <= kIndex + 20; ++f) rig.Frame(f);  // both expire
    EXPECT_EQ(rig.SpawnedNodes(), 0);
    // The slow node expired last (its long window), so it is the one taken again, at the base speed.
    Node* again = rig.Spawn(TypeDirection::DownLeft, kIndex + 100);
    ASSERT_EQ(again, slow);
    EXPECT_TRUE(again->isSlice);
    EXPECT_FALSE(again->isActiveTime || again->isShowPerfect || again->isSlowDownSpeed);
    EXPECT_EQ(again->frameActive, 27);  // never lowered again

    rig.templates->prefabNodes.clear();
    engine::Log::ResetCounts();
    NodeSpawn spawn;
    spawn.type = TypeDirection::Up;
    rig.templates->SpawnNode(spawn);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
}

}  // namespace
