/*
 * Exercises the play session through the events the game raises: node created, perfect, great,
 * miss and song ended go in, and counts, combo, points, stars and sounds are read back from the
 * session. The first group builds a bare session and sets its mode fields by hand. The second adds
 * a catalogue and a lives pool and goes through StartPlay, which must set the whole play state or,
 * when it refuses, leave it untouched. Preferences live in memory, and a session needs one engine
 * frame after creation before it is used.
 */
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/BackKey.h"
#include "library/CatalogueFixture.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/GameDataScriptable.h"
#include "play/Health.h"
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
        // Puts the session into a play, so that the slice and miss events the tests raise have
        // counters to land in.
        session->OnPlaySong(1);
        auto clip = std::make_shared<engine::AudioClip>();
        // Any short non-empty clip will do: the combo test only counts how many effects are
        // playing.
        clip->samples.assign(2000, 0.1f);
        engine::SoundLibrary::Register("missCombo", clip);
    }
    void TearDown() override {
        // The sound library and the mixer are global, so a clip or a playing effect left here
        // would carry over into the next test.
        engine::SoundLibrary::Clear();
        engine::Audio::GetMixer().StopAllEffects();
        engine::PlayerPrefs::SetStore(previous);
    }
    // Raises `count` perfect slices with consecutive indices. They have to differ, because a
    // repeated index is not counted again and the combo would stop at 1.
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
    // Index 100 is already judged perfect, so this great and the next perfect are both ignored.
    // Only index 130 adds to it, giving one perfect worth 3000, one great worth 1000 and a combo
    // of 2.
    E::PlayerSliceGreatEvent.Invoke(100);
    E::PlayerSlicePerfectEvent.Invoke(100);
    E::PlayerSliceGreatEvent.Invoke(130);
    EXPECT_EQ(session->countPerfect, 1);
    EXPECT_EQ(session->countGreat, 1);
    EXPECT_EQ(session->comboStreak, 2);
    EXPECT_EQ(session->pointHandle->GetPoint(), 3000 + 1000);

    // Nodes of one wave share an index and count as one.
    E::NodeCreateEvent.Invoke(3, 200);
    // Lanes 3 and 5 share index 200 and make one wave; index 230 is the second, so three created
    // nodes give a total of 2.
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
    // Both sides of the limit: breaking a streak of 20 is silent, breaking one of 21 plays the
    // sound.
    for (Case c : {Case{20, 0}, Case{21, 1}}) {
        SCOPED_TRACE(c.streak);
        engine::Audio::GetMixer().StopAllEffects();
        // Scaling the start by the streak keeps the ranges apart, 20000 to 20019 and then 21000 to
        // 21020. Overlapping indices would be ignored and the second streak would come out short.
        Slices(c.streak, 1000 * c.streak);
        E::PlayerMissnodeEvent.Invoke();
        EXPECT_EQ(engine::Audio::GetMixer().GetPlayingEffectCount(), c.sounds);
        EXPECT_EQ(session->comboStreak, 0);
        // The best combo survives the miss that resets the running one, so it reads 20 after the
        // first case and 21 after the second.
        EXPECT_EQ(session->GetmaxCombo(), std::to_string(c.streak > 20 ? 21 : 20));
    }
    // Both cases belong to the same play, so their misses add up, and the point rate is back at 1
    // after the last one.
    EXPECT_EQ(session->countMiss, 2);
    EXPECT_EQ(session->pointHandle->GetRate(), 1);
}

TEST_F(GameManagerTest, EachPressOfTheBackKeyIsPassedOnOnce) {
    int backs = 0;
    E::OnClickBackButtonEvent.AddListener(session, [&] { ++backs; });
    engine::ui::BackKey::Get().Press();
    // Three frames for one press: the press must be used up by the first frame and not be reported
    // again on the next two.
    engine.StepFrames(clock, 3);
    EXPECT_EQ(backs, 1);
    engine::ui::BackKey::Get().Press();
    // Two presses fall before a single frame, and both must be passed on, taking the count from 1
    // to 3.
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
        // Closing at once runs whatever the session leaves for after the alert, so it has happened
        // before the counts below are read.
        onClose();
    };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(session->AskAccessPermission("WRITE_EXTERNAL_STORAGE"));
    // The service is a local object and must not stay registered once the test returns. With none
    // set, the session takes the permission as granted, which the last check relies on.
    engine::Services::SetStoragePermissions(nullptr);
    EXPECT_EQ(session->GetAskPermissionCount(), 3);
    EXPECT_EQ(denied.requests, 3);
    // The first two refusals use one title and the third switches to the other, so the session's
    // count has to be raised on each refusal.
    EXPECT_EQ(titles, (std::vector<std::string>{StringDictionary::STRING_515(), StringDictionary::STRING_515(),
                                                StringDictionary::STRING_514()}));
    EXPECT_TRUE(session->AskAccessPermission("WRITE_EXTERNAL_STORAGE"));  // granted: nothing asked
}

TEST_F(GameManagerTest, AnEndlessPlayEndsOnItsThirdMiss) {
    // The mode is set by hand here, so both the flag and the endless info are needed; StartPlay
    // fills them in for a real run.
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
    // An endless run takes 1.1 whatever the level: Legend gives 1.1 there and 1.5 otherwise.
    // Outside endless an imported song goes by level, from 0.9 for Easy to 1.5 for Legend. PvP and
    // Champion use 0.8, not the 0.9 that Easy gives an imported song.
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

// An imported song's stars count waves against waves, as a catalogue chart does: nodes of a wave
// share an index, and a wave with a cut counts as sliced however many of its nodes were missed.
TEST_F(GameManagerTest, AnImportedSongsStarsCountSlicedWavesAgainstCreatedWaves) {
    struct Case {
        const char* name;
        int waves;
        int nodesPerWave;
        int wavesCut;  // the first ones, one node each; every other node is missed
        int32_t stars;
    };
    // Counting nodes instead of waves would change the results. In the second case 15 of 20 waves
    // are cut, 75 percent and one star, but that is only 15 of 60 nodes. In the third all 10 waves
    // are cut although 10 of 20 nodes are missed, and it still earns three stars. A play with no
    // waves must give 0.
    const Case cases[] = {
        {"9 of 10 one-node waves", 10, 1, 9, 3},
        {"15 of 20 three-node waves", 20, 3, 15, 1},
        {"every wave cut, half its nodes missed", 10, 2, 10, 3},
        {"nothing created: no star", 0, 1, 0, 0},
    };
    session->gameType = ModePlay::LocalFile;
    session->PathCurrMyMusicSong = "/music/song.mp3";
    std::string scored;
    session->localScoreSink = [&](int32_t points, int32_t, const std::string& path) {
        scored = path + ":" + std::to_string(points);
    };
    // Runs on through all the cases in steps of 30, so no wave ever reuses an index that was
    // already judged.
    int32_t index = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a fresh play for each case; otherwise the waves and points of the earlier ones
        // would still be counted.
        session->OnPlaySong(GameManager::kLocalSongId);
        for (int wave = 0; wave < c.waves; ++wave, index += 30) {
            for (int lane = 0; lane < c.nodesPerWave; ++lane) E::NodeCreateEvent.Invoke(lane, index);
            const bool cut = wave < c.wavesCut;
            if (cut) E::PlayerSlicePerfectEvent.Invoke(index);
            // A cut wave has one node already sliced, so it misses one fewer: with three nodes, a
            // cut wave raises two misses and an uncut wave three.
            for (int miss = cut ? 1 : 0; miss < c.nodesPerWave; ++miss) E::PlayerMissnodeEvent.Invoke();
        }
        // The end of the song is what settles the stars and hands the points and path to the score
        // sink, so both are read after it.
        E::SongEndedEvent.Invoke();
        EXPECT_EQ(session->starHandle->GetStarCount(), c.stars);
        EXPECT_EQ(scored, "/music/song.mp3:" + std::to_string(session->pointHandle->GetPoint()));
    }
}

// At start-up the analytics service is told how to count sessions before the first event.
TEST(GameManagerStartTest, AnalyticsSessionsAreSetUpBeforeTheLoginEvent) {
    // Keeps one list for both kinds of call, because the order between setting up sessions and
    // logging events is what is being tested.
    class Recorder final : public engine::AnalyticsService {
    public:
        void ConfigureSessions(const engine::AnalyticsSessionSettings& given) override {
            calls.push_back("sessions");
            settings = given;
        }
        bool IsReady() const override { return true; }
        std::string GetStatus() const override { return "ready"; }
        void LogEvent(std::string_view name, std::string_view, std::string_view) override {
            calls.emplace_back(name);
        }
        std::vector<std::string> calls;
        // Starts out as false, the opposite of the expected value, so the check cannot pass unless
        // the session really supplied its settings.
        engine::AnalyticsSessionSettings settings{.collectionEnabled = false};
    } analytics;
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = engine::PlayerPrefs::SetStore(store.get());
    engine::Services::SetAnalytics(&analytics);
    {
        // The inner scope destroys the engine and its session first, while the recorder and the
        // store are still in place.
        engine::ManualClock clock;
        engine::Engine engine{clock};
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine.StepFrames(clock, 1);
    }
    engine::Services::SetAnalytics(nullptr);
    engine::PlayerPrefs::SetStore(previous);
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"sessions", "EventLogin"}));
    EXPECT_EQ(analytics.settings, (engine::AnalyticsSessionSettings{.collectionEnabled = true,
                                                                    .minimumSessionSeconds = 10,
                                                                    .sessionTimeoutSeconds = 1800}));
}

}  // namespace

namespace {

// The session over a small catalogue, with its lives pool, as the home scene makes it.
class StartPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        auto catalogue = std::make_shared<const GameDataScriptable>(catalogue_test::MakeValidCatalogue());
        // The catalogue comes first because the session looks songs up in it. Health goes on the
        // session's own object, and the single frame below starts them all.
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>(catalogue, "1.0");
        engine::GameObject* object = engine::GameObject::Create("GameManager");
        lives = object->AddComponent<Health>();
        session = object->AddComponent<GameManager>();
        engine.StepFrames(clock, 1);
        auto audio = std::make_shared<engine::AudioClip>();
        audio->samples.assign(2000, 0.1f);
        clip = audio;
    }
    void TearDown() override { engine::PlayerPrefs::SetStore(previous); }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    Health* lives = nullptr;
    GameManager* session = nullptr;
    engine::AudioClipPtr clip;
};

TEST_F(StartPlayTest, EachStartSetsTheWholePlayStateWhateverCameBefore) {
    const PlayRequest own = PlayRequest::OwnMusic("file:///music/a.mp3", "A", CustomLevel::Hard, clip);
    const PlayRequest endless = PlayRequest::Endless(4, clip);
    const PlayRequest normal = PlayRequest::Catalogue(5, clip);
    struct Step {
        // A reference, so the requests above have to outlive the table of steps.
        const PlayRequest& request;
        ModePlay mode;
        bool endless;
        float speed;
        std::optional<int32_t> missesLeft;
        std::string path;
    };
    const float songSpeed = DataManager::GetInstance()->GetSongInfoByID(5)->scaleSpeed;
    // The order moves between imported and endless in both directions and then to a plain
    // catalogue song. Anything a start forgot to reset, such as the path, the endless flag or the
    // speed, would show up in the following step.
    const Step steps[] = {
        {own, ModePlay::LocalFile, false, 1.3f, std::nullopt, "file:///music/a.mp3"},
        {endless, ModePlay::Normal, true, 1.1f, 3, ""},
        {own, ModePlay::LocalFile, false, 1.3f, std::nullopt, "file:///music/a.mp3"},
        {endless, ModePlay::Normal, true, 1.1f, 3, ""},
        {normal, ModePlay::Normal, false, songSpeed, std::nullopt, ""},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        // Refilled before each start, so that the lives left are 5 minus the cost of this one
        // request.
        lives->SetLive(5);
        ASSERT_EQ(session->StartPlay(s.request), PlayStart::Started);
        E::PlayerMissnodeEvent.Invoke();  // the budget of a run is its own
        EXPECT_EQ(session->gameType, s.mode);
        EXPECT_EQ(session->IsEndless, s.endless);
        EXPECT_FLOAT_EQ(session->ScaleGameSpeed, s.speed);
        // One miss was just made, so adding 1 restores the budget the run began with: totalMiss
        // counts down and reads 2 here. A play that is not endless must have no endless info left
        // over.
        EXPECT_EQ(session->endlessInfo ? std::optional(session->endlessInfo->totalMiss + 1) : std::nullopt,
                  s.missesLeft);
        EXPECT_EQ(session->PathCurrMyMusicSong, s.path);
        EXPECT_EQ(session->GetPlayClip(), clip);
        EXPECT_EQ(session->countMiss, 1);
        EXPECT_EQ(lives->GetLive(), 5 - s.request.lives);
    }
}

TEST_F(StartPlayTest, ARefusedStartTakesNothingAndChangesNothing) {
    ASSERT_EQ(session->StartPlay(PlayRequest::Endless(4, clip)), PlayStart::Started);
    lives->SetLive(0);
    EXPECT_EQ(session->StartPlay(PlayRequest::Catalogue(5, clip)), PlayStart::NeedLife);
    // Lives are still 0 here, yet the answer is NoAudio: a play without a clip is refused for that
    // before lives are looked at.
    EXPECT_EQ(session->StartPlay(PlayRequest::Catalogue(5, nullptr)), PlayStart::NoAudio);
    lives->SetLive(1);
    PlayRequest match = PlayRequest::Catalogue(5, clip);
    match.mode = ModePlay::PvP;
    match.bet = 100;
    // One short of the bet of 100. There is a life to spend, and it must still be there after the
    // refusal, so nothing may be taken until every check has passed.
    session->AddGold(99);
    EXPECT_EQ(session->StartPlay(match), PlayStart::NeedGold);
    EXPECT_EQ(lives->GetLive(), 1);
    EXPECT_EQ(session->GetCurrGold(), 99);
    EXPECT_TRUE(session->IsEndless);  // still the endless run
    EXPECT_EQ(session->GetPlayRequest().songId, 4);

    // Exactly the bet is enough: the gold goes from 100 to 0, and the one life is spent along with
    // it.
    session->AddGold(1);
    EXPECT_EQ(session->StartPlay(match), PlayStart::Started);
    EXPECT_EQ(session->GetCurrGold(), 0);
    EXPECT_EQ(session->Bet, 100);
    EXPECT_EQ(lives->GetLive(), 0);
    EXPECT_FLOAT_EQ(session->ScaleGameSpeed, 0.8f);
}

}  // namespace
