// The game as it starts: the home scene's long-lived singletons, and what they keep across plays.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameRuntime.h"
#include "app/scenes/Scenes.h"
#include "chart/combo/ComboManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "core/PlayerExperienceData.h"
#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"
#include "play/Health.h"
#include "testkit/TempFolder.h"

namespace {

TEST(HomeScene, StartsEverySingletonOnceAndKeepsThemAcrossScenes) {
    testkit::TempFolder data;
    engine::ManualClock clock;
    app::GameRuntime runtime(clock, platform::AudioBackend::Headless);
    std::string error;
    ASSERT_TRUE(runtime.Open({data.Path().string()}, error)) << error;
    std::vector<std::string> lives;
    engine::GameObject* listener = engine::GameObject::Create("listener");
    engine::DontDestroyOnLoad(listener);
    GameEventManager::CounterLifeEvent.AddListener(listener, [&](const std::string& text) { lives.push_back(text); });

    runtime.LoadFirstScene();
    runtime.GetEngine().StepFrames(clock, 2);
    GameManager* session = GameManager::GetInstance();
    ASSERT_NE(session, nullptr);
    ASSERT_NE(DataManager::GetInstance(), nullptr);
    ASSERT_NE(ComboManager::GetInstance(), nullptr);
    ASSERT_NE(PlayerExperienceData::GetInstance(), nullptr);
    ASSERT_NE(GameSetting::GetInstance(), nullptr);
    ASSERT_NE(SongDownloadManager::GetInstance(), nullptr);
    ASSERT_NE(session->PlayerLive, nullptr);
    EXPECT_EQ(session->playerInfo->GetSongAchievements().size(), DataManager::GetInstance()->GetGameData().ListSong.size());
    EXPECT_EQ(session->PlayerLive->GetLive(), 5);
    ASSERT_FALSE(lives.empty());
    EXPECT_EQ(lives.back(), "5/5");

    // Plays and back home: the same singletons, no copies left behind. (The first play makes the
    // play screens' run-long overlay, so the count is taken after it.)
    auto& scenes = runtime.GetEngine().GetSceneManager();
    auto playAndComeHome = [&] {
        scenes.LoadSceneAsync(kInGameScene);
        runtime.GetEngine().StepFrames(clock, engine::SceneManager::kLoadFrames + 2);
        EXPECT_EQ(scenes.GetActiveScene().GetName(), kInGameScene);
        scenes.LoadSceneAsync(kHomeScene);
        runtime.GetEngine().StepFrames(clock, engine::SceneManager::kLoadFrames + 2);
    };
    playAndComeHome();
    const size_t objects = runtime.GetEngine().GetObjects().size();
    playAndComeHome();
    EXPECT_EQ(GameManager::GetInstance(), session);
    EXPECT_EQ(runtime.GetEngine().GetObjects().size(), objects);

    // The session set up the analytics sessions, then announced itself.
    std::ifstream analytics(data / "analytics.jsonl");
    std::string first, second;
    std::getline(analytics, first);
    std::getline(analytics, second);
    EXPECT_NE(first.find("\"sessionSettings\""), std::string::npos) << first;
    EXPECT_NE(second.find("\"EventLogin\""), std::string::npos) << second;
}

}  // namespace
