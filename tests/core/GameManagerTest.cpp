#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/BackKey.h"
#include "text/StringDictionary.h"

#include <gtest/gtest.h>

namespace {

using E = GameEventManager;

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine.StepFrames(clock, 1);
        session->OnPlaySong(1);
        auto clip = std::make_shared<engine::AudioClip>();
        clip->samples.assign(2000, 0.1f);
        engine::SoundLibrary::Register("missCombo", clip);
    }
    void TearDown() override {
        engine::SoundLibrary::Clear();
        engine::Audio::GetMixer().StopAllEffects();
        engine::PlayerPrefs::SetStore(previous);
    }
    void Slices(int count, int firstIndex = 1000) {
        for (int i = 0; i < count; ++i) E::PlayerSlicePerfectEvent.Invoke(firstIndex + i);
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    GameManager* session = nullptr;
};

TEST_F(GameManagerTest, EachNodeIndexCountsOnceWhicheverJudgementComesFirst) {
    E::PlayerSlicePerfectEvent.Invoke(100);
    E::PlayerSliceGreatEvent.Invoke(100);
    E::PlayerSlicePerfectEvent.Invoke(100);
    E::PlayerSliceGreatEvent.Invoke(130);
    EXPECT_EQ(session->countPerfect, 1);
    EXPECT_EQ(session->countGreat, 1);
    EXPECT_EQ(session->comboStreak, 2);
    EXPECT_EQ(session->pointHandle->GetPoint(), 3000 + 1000);

    // Nodes of one wave share an index and count as one.
    E::NodeCreateEvent.Invoke(3, 200);
    E::NodeCreateEvent.Invoke(5, 200);
    E::NodeCreateEvent.Invoke(4, 230);
    EXPECT_EQ(session->totalNode, 2);
}

// The engine takes one finger at a time until the session, when it starts, turns multi-touch on, so
// plays are cut with two fingers.
TEST_F(GameManagerTest, StartingTurnsMultiTouchOn) {
    EXPECT_TRUE(engine::TouchInput::Get().IsMultiTouchEnabled());
}

TEST_F(GameManagerTest, BreakingAStreakAbove20PlaysTheComboBreakSound) {
    struct Case {
        int streak;
        int sounds;
    };
    for (Case c : {Case{20, 0}, Case{21, 1}}) {
        SCOPED_TRACE(c.streak);
        engine::Audio::GetMixer().StopAllEffects();
        Slices(c.streak, 1000 * c.streak);
        E::PlayerMissnodeEvent.Invoke();
        EXPECT_EQ(engine::Audio::GetMixer().GetPlayingEffectCount(), c.sounds);
        EXPECT_EQ(session->comboStreak, 0);
        EXPECT_EQ(session->GetmaxCombo(), std::to_string(c.streak > 20 ? 21 : 20));
    }
    EXPECT_EQ(session->countMiss, 2);
    EXPECT_EQ(session->pointHandle->GetRate(), 1);
}

TEST_F(GameManagerTest, EachPressOfTheBackKeyIsPassedOnOnce) {
    int backs = 0;
    E::OnClickBackButtonEvent.AddListener(session, [&] { ++backs; });
    engine::ui::BackKey::Get().Press();
    engine.StepFrames(clock, 3);
    EXPECT_EQ(backs, 1);
    engine::ui::BackKey::Get().Press();
    engine::ui::BackKey::Get().Press();
    engine.StepFrames(clock, 1);
    EXPECT_EQ(backs, 3);
}

TEST_F(GameManagerTest, ARefusedPermissionIsCountedAndExplainedDifferentlyFromTheThirdTime) {
    class Denied final : public engine::StoragePermissionService {
    public:
        bool IsGranted(std::string_view) const override { return false; }
        void Request(std::string_view) override { ++requests; }
        int requests = 0;
    } denied;
    engine::Services::SetStoragePermissions(&denied);
    std::vector<std::string> titles;
    session->showAlert = [&](const std::string& title, const std::string&, const std::string& colour,
                             std::function<void()> onClose) {
        EXPECT_EQ(colour, "lime");
        titles.push_back(title);
        onClose();
    };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(session->AskAccessPermission("WRITE_EXTERNAL_STORAGE"));
    engine::Services::SetStoragePermissions(nullptr);
    EXPECT_EQ(session->GetAskPermissionCount(), 3);
    EXPECT_EQ(denied.requests, 3);
    EXPECT_EQ(titles, (std::vector<std::string>{StringDictionary::STRING_515(), StringDictionary::STRING_515(),
                                                StringDictionary::STRING_514()}));
    EXPECT_TRUE(session->AskAccessPermission("WRITE_EXTERNAL_STORAGE"));  // granted: nothing asked
}

TEST_F(GameManagerTest, AnEndlessPlayEndsOnItsThirdMiss) {
    session->IsEndless = true;
    session->endlessInfo.emplace(1);
    int gameOver = 0;
    E::EndlessGameOverEvent.AddListener(session, [&] { ++gameOver; });
    E::PlayerMissnodeEvent.Invoke();
    E::PlayerMissnodeEvent.Invoke();
    EXPECT_EQ(gameOver, 0);
    E::PlayerMissnodeEvent.Invoke();
    EXPECT_EQ(gameOver, 1);
}

TEST_F(GameManagerTest, SpeedScaleFollowsTheModeAndTheChosenLevel) {
    struct Case {
        ModePlay mode;
        bool endless;
        CustomLevel level;
        float scale;
    };
    const Case cases[] = {
        {ModePlay::LocalFile, true, CustomLevel::Legend, 1.1f}, {ModePlay::LocalFile, false, CustomLevel::Easy, 0.9f},
        {ModePlay::LocalFile, false, CustomLevel::Normal, 1.1f}, {ModePlay::LocalFile, false, CustomLevel::Hard, 1.3f},
        {ModePlay::LocalFile, false, CustomLevel::Legend, 1.5f}, {ModePlay::PvP, false, CustomLevel::Easy, 0.8f},
        {ModePlay::Champion, false, CustomLevel::Easy, 0.8f},
    };
    for (const Case& c : cases) {
        session->gameType = c.mode;
        session->IsEndless = c.endless;
        session->customLevel = c.level;
        session->SetScaleGameSpeed();
        EXPECT_FLOAT_EQ(session->ScaleGameSpeed, c.scale);
    }
}

TEST_F(GameManagerTest, AnImportedSongsStarsComeFromCreatedNodesLessMissesAtTheEnd) {
    session->gameType = ModePlay::LocalFile;
    session->PathCurrMyMusicSong = "/music/song.mp3";
    std::string scored;
    session->localScoreSink = [&](int32_t points, int32_t, const std::string& path) {
        scored = path + ":" + std::to_string(points);
    };
    for (int i = 0; i < 10; ++i) E::NodeCreateEvent.Invoke(4, 100 + 30 * i);
    Slices(9);
    E::PlayerMissnodeEvent.Invoke();
    E::SongEndedEvent.Invoke();
    EXPECT_EQ(session->starHandle->GetStarCount(), 3);  // 9 of 10
    EXPECT_EQ(scored, "/music/song.mp3:" + std::to_string(session->pointHandle->GetPoint()));
}

}  // namespace
