/*
 * Drives a goal object through the static events of GameEventManager and checks its transform,
 * animations and pulse after each call. No frame is stepped, so every expectation sees what the
 * listeners did within the invoke itself. The steps build on one another: the miss comes before
 * the cut, while "Scale" has not been started yet.
 */
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "play/fx/GoalBeat.h"

#include <gtest/gtest.h>

// The goal answers the hub: depth from the camera, a pulse and "Scale" on a cut (its pulse shown
// first if hidden), "miss" on a miss; nothing once disabled.
TEST(GoalBeatTest, FollowsTheCameraDepthAndAnswersCutsAndMisses) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::GameObject* goal = engine::GameObject::Create("GoalLine");
    goal->GetTransform().SetPosition({553, 2, 10});
    auto* animations = goal->AddComponent<engine::TweenAnimation>();
    for (const char* id : {"Scale", "miss"})
        animations->Add(
            id, [](engine::GameObject& o) { return engine::tween::Scale(o.GetTransform(), 2.0f, 1.0f); });
    engine::GameObject* pulseObject = engine::GameObject::Create("GrowBeat", &goal->GetTransform());
    engine::ParticleSettings s;
    // With this off, a pulse found playing after the cut was started by the beat and not by its
    // object becoming active.
    s.playOnAwake = false;
    auto* pulse = pulseObject->AddComponent<engine::ParticleSystem>(s);
    pulseObject->SetActive(false);
    auto* beat = goal->AddComponent<GoalBeat>();
    beat->newFx = animations;
    beat->GrowBeat = pulse;
    beat->PerPos = &goal->GetTransform();

    GameEventManager::UpdateZGoalEffectEvent.Invoke(7.5f);
    EXPECT_EQ(goal->GetTransform().GetPosition(), (engine::Vector3{553, 2, 7.5f}));
    GameEventManager::PlayerMissnodeEvent.Invoke();
    EXPECT_TRUE(animations->IsPlaying("miss"));
    EXPECT_FALSE(animations->IsPlaying("Scale"));
    GameEventManager::PlayerSliceNodeEvent.Invoke(120);
    EXPECT_TRUE(pulseObject->IsActiveSelf());
    EXPECT_TRUE(pulse->IsPlaying());
    EXPECT_TRUE(animations->IsPlaying("Scale"));

    // The last depth was 7.5, so a z of 3 after this would mean that the disabled beat still
    // listens.
    beat->SetEnabled(false);
    GameEventManager::UpdateZGoalEffectEvent.Invoke(3.0f);
    EXPECT_FLOAT_EQ(goal->GetTransform().GetPosition().z, 7.5f);
}
