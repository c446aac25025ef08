// The tutorial as a player goes through it, headless: the offer on the home screen, the scene's
// steps cut (or not) by scripted fingers, pause and skip, and the way home.
#include <gtest/gtest.h>

#include "app/HomeRig.h"
#include "core/ScreenNames.h"
#include "app/tutorial/TutorialRun.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/BackKey.h"
#include "play/Health.h"
#include "testkit/TempFolder.h"
#include "text/StringDictionary.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutConverse.h"
#include "tutorial/TutPauseUI.h"
#include "tutorial/TutorialManager.h"

namespace {

using engine::PlayerPrefs;
using testkit::HomeRig;

std::string ActiveScene() { return engine::Engine::Current().GetSceneManager().GetActiveScene().GetName(); }

// The home scene, then the tutorial scene as the offer's OK opens it, up to its welcome line.
TutorialManager* OpenTutorial(HomeRig& rig) {
    GameManager::GetInstance()->LoadAsyncScene(kTutorialScene);
    EXPECT_TRUE(rig.FramesUntil([] { return ActiveScene() == kTutorialScene; }));
    rig.Frames(2);
    return engine::Engine::Current().FindObjectOfType<TutorialManager>();
}

// A finger held on the node's middle for a few frames, then lifted.
void Touch(HomeRig& rig, const NodeTutorial& node) {
    const engine::Vector3 at = engine::Camera::GetMain()->WorldToScreenPoint(node.GetTransform().GetPosition());
    for (int i = 0; i < 3; ++i) {
        rig.Fingers().Press(5, {at.x, at.y + static_cast<float>(i)});
        rig.Frames(1);
    }
    rig.Fingers().Release(5);
    rig.Frames(1);
}

TEST(TutorialFlow, ANodeCannotBeCutBeforeItsThirdSecondAndAnyTouchCutsItAfter) {
    HomeRig rig(nullptr, /*withVideo=*/false);
    Health* lives = GameManager::GetInstance()->PlayerLive;
    lives->SetLive(1);
    TutorialManager* manager = OpenTutorial(rig);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(lives->GetLive(), 5) << "the tutorial's 10 lives, up to the most a player holds";
    ASSERT_TRUE(manager->converseUi->IsShown());  // the welcome line
    manager->converseUi->OnClickOK();
    rig.Frames(1);
    NodeTutorial* node = manager->GetCurrentNode();
    ASSERT_NE(node, nullptr);

    rig.Seconds(1.0);
    Touch(rig, *node);
    EXPECT_EQ(manager->GetCurrentNode(), node);
    EXPECT_FALSE(node->isBreak);
    EXPECT_TRUE(manager->GetHistory().empty());

    rig.Seconds(2.2);  // past the third second
    ASSERT_TRUE(node->isActiveTime);
    Touch(rig, *node);  // a touch, not a swipe: the tutorial takes any finger over it
    ASSERT_EQ(manager->GetHistory().size(), 1u);
    EXPECT_TRUE(manager->GetHistory()[0].success);
    EXPECT_EQ(manager->idNode, 1);
}

TEST(TutorialFlow, PauseStopsTimeAndSkipClearsTheFlagRestoresTimeAndGoesHome) {
    HomeRig rig(nullptr, /*withVideo=*/false);
    TutorialManager* manager = OpenTutorial(rig);
    ASSERT_NE(manager, nullptr);
    manager->converseUi->OnClickOK();
    rig.Seconds(1.0);
    auto* pause = engine::Engine::Current().FindObjectOfType<TutPauseUI>();
    ASSERT_NE(pause, nullptr);

    engine::ui::BackKey::Get().Press();  // the device's back key pauses as the button does
    rig.Frames(2);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.0f);
    NodeTutorial* node = manager->GetCurrentNode();
    ASSERT_NE(node, nullptr);
    const float z = node->GetTransform().GetPosition().z;
    rig.Seconds(5.0);  // longer than a node lives: nothing moves or ends
    EXPECT_EQ(manager->GetCurrentNode(), node);
    EXPECT_FLOAT_EQ(node->GetTransform().GetPosition().z, z);

    ASSERT_TRUE(rig.Tap(rig.FindAnywhere("Skip")));
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ENABLE_TUTORIAL, 1), 0);
    EXPECT_TRUE(rig.FramesUntil([] { return ActiveScene() == kHomeScene; }));
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.0f);
}

TEST(TutorialFlow, TheScriptedPupilFinishesItWithOneMissAndOneBombCutAndItIsNeverOfferedAgain) {
    testkit::TempFolder data;
    const app::GlobalOptions options{data.Path().string(), ""};
    std::string error;
    std::optional<app::TutorialRunResult> first = app::RunTutorial(options, app::TutorialStyle{}, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(first->offered);

    // Every step once, the missed one and the cut bomb repeated, in script order.
    std::vector<std::pair<int32_t, bool>> steps;
    for (const TutorialManager::StepRecord& step : first->steps) steps.push_back({step.step, step.success});
    const std::vector<std::pair<int32_t, bool>> want = {{0, true}, {1, false}, {1, true}, {2, true}, {3, true},
                                                        {4, true}, {5, true},  {6, false}, {6, true}};
    EXPECT_EQ(steps, want);
    EXPECT_EQ(first->steps[7].type, TypeDirection::Bomb);
    EXPECT_TRUE(first->finished);
    EXPECT_TRUE(first->returnedHome);
    EXPECT_FALSE(first->offeredAgain);
    EXPECT_EQ(first->tutorialFlag, 0);

    // The next start of the game: no offer (the run goes to the tutorial scene without one).
    std::optional<app::TutorialRunResult> again = app::RunTutorial(options, app::TutorialStyle{}, error);
    ASSERT_TRUE(again) << error;
    EXPECT_FALSE(again->offered);
    EXPECT_FALSE(again->offeredAgain);
}

}  // namespace

namespace {

TEST(TutorialFlow, TheOtherStartUpPromptsWaitForTheTutorialThenShow) {
    HomeRig rig(
        [] {
            for (int id : {11, 12, 18})  // nine stars: the first bonus lives are due
                PlayerPrefs::SetInt(SongAchievementStarKey(id), 3);
        },
        /*withVideo=*/false);
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_060()), std::string::npos) << rig.AlertText();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::BONUS_LIFE_6_STAR, 1), 1) << "the gift waits for the tutorial";

    ASSERT_TRUE(rig.AnswerAlert());  // the offer's OK opens the tutorial
    ASSERT_TRUE(rig.FramesUntil([] { return ActiveScene() == kTutorialScene; }));
    rig.Frames(2);
    engine::Engine::Current().FindObjectOfType<TutPauseUI>()->OnClickSkip();
    ASSERT_TRUE(rig.FramesUntil([] { return ActiveScene() == kHomeScene; }));
    rig.Seconds(0.5);
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_118()), std::string::npos) << rig.AlertText();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::BONUS_LIFE_6_STAR, 1), 0);
}

}  // namespace
