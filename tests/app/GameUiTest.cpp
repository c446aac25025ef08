// The play screen as the scene builds it: the end of a song, pause, replay, home and revive, and a
// look at the HUD and the result panel as they are drawn.
#include "app/scenes/GameUiBuilder.h"
#include "art/GameSprites.h"
#include "art/Palette.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "play/Health.h"
#include "play/end/EndGameBonus.h"
#include "play/end/EndGameUI.h"
#include "play/end/PauseUI.h"
#include "play/end/ReviveUI.h"
#include "play/end/SliceOffsetCollector.h"
#include "play/gift/GiftStorage.h"
#include "play/gift/ProcessGiftUI.h"
#include "play/hud/AlertInGame.h"
#include "play/hud/CutFeedback.h"
#include "play/node/Node.h"
#include "play/hud/GameUI.h"
#include "testkit/PlayRig.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using E = GameEventManager;

// A null pointer counts as hidden, so a widget that was never built fails an EXPECT_TRUE instead
// of crashing, and a switched-off parent hides its children even when their own flag is on.
bool IsShown(const engine::GameObject* object) {
    return object && object->IsActiveInHierarchy();
}
bool IsShown(const engine::Component* component) {
    return component && IsShown(&component->GetGameObject());
}

// Runs the play screen on an engine with a hand-driven clock, without video. Tests raise the
// game's events or press buttons through `ui`, step time with Advance, and read panels, gold and
// the counters that the listeners in SetUp fill.
class GameUiTest : public ::testing::Test {
protected:
    // The memory store is installed before the session objects are made, so their preferences stay
    // out of the real ones. Frames are stepped before and after the interface is built, which lets
    // the session objects and then the screen run their start-up before a test touches them.
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        lives = sessionObject->AddComponent<Health>();
        session = sessionObject->AddComponent<GameManager>();
        auto& scenes = engine.GetSceneManager();
        // Loading a scene here just records its name and builds nothing; a test that needs the
        // play screen after a load calls BuildGameUi itself.
        scenes.RegisterScene("Home", [this](engine::Scene&) { loaded.push_back("Home"); });
        scenes.RegisterScene("InGame", [this](engine::Scene&) { loaded.push_back("InGame"); });
        engine.StepFrames(clock, 1);
        ui = app::BuildGameUi();
        engine.StepFrames(clock, 1);
        E::SongEndedFase2Event.AddListener(session, [this] { ++fase2; });
        E::ChampionPlayerQuitInGame.AddListener(session, [this] { ++quits; });
        E::BackToHomeEvent.AddListener(session, [this] { ++homes; });
        E::PlaySongEvent.AddListener(session, [this](int32_t id) { plays.push_back(id); });
    }
    // The time scale is global, and a test that ends while paused or reviving would leave the next
    // one with a stopped game.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::PlayerPrefs::SetStore(previous);
    }

    // A finished play of a normal song with `sliced` of 10 nodes and `slices` on the reward item.
    void SetPlay(ModePlay mode, int sliced, int slices) {
        session->gameType = mode;
        // A new calculator replaces the old one, so counts from an earlier call do not add up.
        // With 10 nodes, 8 slices give two stars and 4 give none.
        session->starHandle = std::make_unique<StarCalculate>(10);
        session->starHandle->AddCount(sliced);
        session->numberGoldRewardSlice = slices;
    }
    void Advance(double seconds) {
        // Half a frame is added before the cut to whole frames, because 3.9 / 0.05 may come out
        // just under 78 and would otherwise lose a frame.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        engine.StepFrames(clock, frames, kFrame);
    }
    static constexpr double kFrame = 0.05;

    // Store and clock are declared before the engine, so both outlive it and its objects.
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    GameManager* session = nullptr;
    Health* lives = nullptr;
    app::GameUiObjects ui;
    std::vector<std::string> loaded;
    std::vector<int32_t> plays;
    int fase2 = 0, quits = 0, homes = 0;
};

TEST_F(GameUiTest, TwoStarsAndThreeSlicesShowThePanelAfterFiveSecondsWithTheBonus) {
    SetPlay(ModePlay::Normal, 8, 3);
    E::SongEndedEvent.Invoke();
    EXPECT_TRUE(ui.gameUI->isFinishSong);
    // The checks bracket each moment: the second phase starts between 3.9 and 4.1 seconds and the
    // panel opens between 4.9 and 5.1, so a shift of a few frames in either is noticed.
    Advance(3.9);
    EXPECT_EQ(fase2, 0);
    Advance(0.2);  // 4.1 s
    EXPECT_EQ(fase2, 1);
    Advance(0.8);  // 4.9 s
    EXPECT_FALSE(IsShown(ui.endPanel));
    ASSERT_FALSE(ui.gameUI->goHiddenUnderResult.empty());
    EXPECT_TRUE(IsShown(ui.gameUI->goHiddenUnderResult.front())) << "REWARD TIME! during the reward";
    Advance(0.2);  // 5.1 s
    ASSERT_TRUE(IsShown(ui.endPanel));
    for (engine::GameObject* reward : ui.gameUI->goHiddenUnderResult)
        EXPECT_FALSE(IsShown(reward)) << reward->GetName() << " would show through the result's card";
    EndGameUI& end = *ui.endGameUI;
    EXPECT_TRUE(IsShown(end.Bonus));
    EXPECT_FALSE(IsShown(end.goLose));
    EXPECT_EQ(end.Bonus->txtCashBonus->text, "3");
    EXPECT_EQ(session->GetCurrGold(), 3);

    // The stars turn in one after another; the third is not earned.
    EXPECT_FALSE(IsShown(end.Stars[0]));
    // Counted from the open panel, the first star is lit by 1.1 seconds and the second by 1.9,
    // while the third is still dark at 3.9.
    Advance(1.1);
    EXPECT_TRUE(IsShown(end.Stars[0]));
    EXPECT_FALSE(IsShown(end.Stars[1]));
    Advance(0.8);
    EXPECT_TRUE(IsShown(end.Stars[1]));
    Advance(2.0);
    EXPECT_FALSE(IsShown(end.Stars[2]));

    // A watched video triples the bonus: 9 shown, 6 more paid; a second answer pays nothing more.
    E::OnRewardVideoSuccessEvent.SetSoleListener(end.Bonus, &EndGameBonus::OnVideoRewardSuccess);
    E::OnRewardVideoSuccessEvent.Invoke();
    // The bonus goes from 3 to 3 × 3 = 9. The wallet already has 3, so 6 are added; a second
    // payment would make it 15.
    E::OnRewardVideoSuccessEvent.Invoke();
    EXPECT_EQ(end.Bonus->txtCashBonus->text, "9");
    EXPECT_EQ(session->GetCurrGold(), 9);

    // A late end signal does not run the end again.
    E::SongEndedEvent.Invoke();
    Advance(6.0);
    EXPECT_EQ(fase2, 1);
    EXPECT_EQ(session->GetCurrGold(), 9);
}

TEST_F(GameUiTest, NoStarShowsTheFailureAfterTwoSecondsWithoutBonus) {
    SetPlay(ModePlay::Normal, 4, 0);
    E::SongEndedEvent.Invoke();
    // The failure's sequence is shorter: its second phase has begun by 1.9 seconds, and the panel
    // opens between 1.9 and 2.1.
    Advance(1.9);
    EXPECT_EQ(fase2, 1);
    EXPECT_FALSE(IsShown(ui.endPanel));
    Advance(0.2);
    ASSERT_TRUE(IsShown(ui.endPanel));
    EXPECT_TRUE(IsShown(ui.endGameUI->goLose));
    EXPECT_FALSE(IsShown(ui.endGameUI->Bonus));
    Advance(3.0);
    for (engine::GameObject* star : ui.endGameUI->Stars) EXPECT_FALSE(IsShown(star));
    EXPECT_EQ(session->GetCurrGold(), 0);
}

// One verdict: the title and the banner tell the same story, and what the play earned shows apart
// from the wallet.
TEST_F(GameUiTest, TheResultsTitleAndBannerAgreeAndTheEarnedCashStandsApart) {
    // `nodes` and `sliced` set up the play and the rest is what the panel must show. bannerText is
    // compared just when `banner` is true, so the first row's value is not looked at.
    struct Case {
        int nodes, sliced, stars;
        PlayCaption title;
        bool banner;
        PlayCaption bannerText;
    };
    for (const Case& c : {Case{10, 8, 2, PlayCaption::SongComplete, false, PlayCaption::StarHint},
                          Case{10, 4, 0, PlayCaption::SongFailed, true, PlayCaption::StarHint},
                          Case{0, 0, 0, PlayCaption::NoBeats, true, PlayCaption::NoBeatsDetail}}) {
        SCOPED_TRACE(GetPlayCaption(c.title));
        // Adding the difference brings the wallet to exactly 500 whatever the last case left:
        // after the first it holds 503, so -3 is added. goldAtPlayStart gets the same 500, so the
        // play starts with nothing earned.
        session->AddGold(500 - session->GetCurrGold());
        session->goldAtPlayStart = 500;
        SetPlay(ModePlay::Normal, c.sliced, 3);
        session->starHandle = std::make_unique<StarCalculate>(c.nodes);
        session->starHandle->AddCount(c.sliced);
        // Activating the panel directly skips the wait after a song's end; hiding it again at the
        // end of the loop makes the next activation a fresh opening.
        ui.endPanel->SetActive(true);
        Advance(0.1);
        EndGameUI& end = *ui.endGameUI;
        EXPECT_EQ(end.txtTitle->text, GetPlayCaption(c.title));
        EXPECT_EQ(IsShown(end.goLose), c.banner);
        if (c.banner)
            EXPECT_EQ(end.txtVerdict->text, GetPlayCaption(c.bannerText));
        const bool paid = c.title == PlayCaption::SongComplete;
        EXPECT_EQ(end.txtEarned->text, GetPlayCaption(PlayCaption::Earned) + (paid ? "  +3" : "  +0"));
        EXPECT_EQ(end.txtGold->text, paid ? "503" : "500");
        Advance(3.0);
        int lit = 0;
        for (engine::GameObject* star : end.Stars) lit += IsShown(star);
        EXPECT_EQ(lit, c.stars);
        ui.endPanel->SetActive(false);
    }
}

// Each judgement shows its word where the node stood, in the player's language, and is gone within
// half a second; a quick run of judgements reuses the oldest label.
TEST_F(GameUiTest, EachCutAndMissShowsItsWordWhereTheNodeStoodAndFadesAway) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -1000.0f});  // every place a node may stand
    engine.StepFrames(clock, 1);
    CutFeedback& feedback = *ui.cutFeedback;
    // Gathers the labels now in use, in the order of `marks`. After the three events below that is
    // also the order of the judgements, so on[0] is the Perfect and on[2] the miss.
    const auto shown = [&] {
        std::vector<engine::ui::Text*> on;
        for (engine::ui::Text* mark : feedback.marks)
            if (mark->GetGameObject().IsActiveSelf()) on.push_back(mark);
        return on;
    };
    engine::Localization::GetInstance().SetCurrentLanguage("Japanese");
    E::PlayerSlicePerfectEvent.Invoke(30);
    E::PlayerSliceGreatEvent.Invoke(60);
    E::PlayerMissnodeEvent.Invoke();
    // The language changes back before the texts are read, which shows that a label keeps the word
    // written at its judgement. It also means a failed ASSERT below leaves English in place for
    // later tests.
    engine::Localization::GetInstance().SetCurrentLanguage("English");
    std::vector<engine::ui::Text*> on = shown();
    ASSERT_EQ(on.size(), 3u);
    EXPECT_EQ(on[0]->text, "パーフェクト");
    EXPECT_EQ(on[2]->text, "ミス");
    const engine::Vector3 node = camera->WorldToScreenPoint(Node::GetJudgedPosition());
    // The camera gives screen pixels and anchoredPosition is in canvas units, so the projected
    // point is divided by the canvas scale. The vertical tolerance is kRise, since the label may
    // already have climbed by up to that much.
    const float scale = feedback.canvas->GetScaleFactor();
    const engine::Vector2 at = on[0]->GetGameObject().GetComponent<engine::ui::RectTransform>()->layout.anchoredPosition;
    EXPECT_NEAR(at.x, node.x / scale, 1.0f);
    EXPECT_NEAR(at.y, node.y / scale, CutFeedback::kRise);
    for (engine::ui::Text* mark : on) EXPECT_LT(mark->color.a, 1.0f) << "see-through over the nodes";

    Advance(0.55);
    EXPECT_TRUE(shown().empty());
    // Two judgements more than there are labels: each label is in use and the extra two had to
    // take over labels already showing, so the count stays at the size of the pool.
    for (size_t i = 0; i < feedback.marks.size() + 2; ++i) E::PlayerSliceGreatEvent.Invoke(int32_t(i));
    EXPECT_EQ(shown().size(), feedback.marks.size());
}

TEST_F(GameUiTest, PauseStopsTheGameExceptInMatches) {
    struct Case {
        ModePlay mode;
        float timeScale;
        bool replay;
    };
    for (Case c : {Case{ModePlay::PvP, 1.0f, false}, Case{ModePlay::Champion, 1.0f, false},
                   Case{ModePlay::Normal, 0.0f, true}}) {
        SCOPED_TRACE(GetName(c.mode));
        session->gameType = c.mode;
        E::OnClickBackButtonEvent.Invoke();  // the back key pauses as the button does
        EXPECT_TRUE(IsShown(ui.pausePanel));
        EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), c.timeScale);
        EXPECT_EQ(ui.pauseUI->btnReplay->interactable, c.replay);
        ui.gameUI->OnClickResume();
        EXPECT_FALSE(IsShown(ui.pausePanel));
        EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.0f);
    }
}

TEST_F(GameUiTest, TheBackKeyPausesResumesWaitsThroughTheRewardAndLeavesTheResultForHome) {
    E::OnClickBackButtonEvent.Invoke();
    EXPECT_TRUE(IsShown(ui.pausePanel));
    E::OnClickBackButtonEvent.Invoke();  // again: back to the play
    EXPECT_FALSE(IsShown(ui.pausePanel));
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.0f);

    // Set directly instead of waiting for a song to end. In this state the back key must do
    // nothing: neither the pause panel nor the home event may appear.
    ui.gameUI->isFinishSong = true;  // the reward time between the song's end and its result
    E::OnClickBackButtonEvent.Invoke();
    EXPECT_FALSE(IsShown(ui.pausePanel));
    EXPECT_EQ(homes, 0);

    ui.endPanel->SetActive(true);  // the result
    E::OnClickBackButtonEvent.Invoke();
    EXPECT_FALSE(IsShown(ui.pausePanel)) << "no pause over a result";
    EXPECT_EQ(homes, 1);
    Advance(0.5);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "Home");
}

TEST_F(GameUiTest, HomeQuitsALeagueMatchOnlyBeforeItsEnd) {
    for (bool ended : {true, false}) {
        SCOPED_TRACE(ended);
        // Both counters start from zero in each round, because the comparison is with this round's
        // events alone: ended gives no quit, still playing gives one, and both give one home
        // event.
        quits = homes = 0;
        session->gameType = ModePlay::Champion;
        ui.gameUI->isFinishSong = ended;
        ui.gameUI->OnClickHome();
        EXPECT_EQ(quits, ended ? 0 : 1);
        EXPECT_EQ(homes, 1);
        EXPECT_TRUE(IsShown(ui.gameUI->goLoading));
        Advance(0.5);
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.back(), "Home");
        ui = app::BuildGameUi();  // the loaded scene replaced the play screen
        engine.StepFrames(clock, 1);
    }
}

TEST_F(GameUiTest, ReplayNeedsALife) {
    // The play being replayed: an imported song (no catalogue song in this rig), in its own scene.
    auto audio = std::make_shared<engine::AudioClip>();
    audio->samples.assign(2000, 0.1f);
    ASSERT_EQ(session->StartPlay(PlayRequest::OwnMusic("file:///a.mp3", "A", CustomLevel::Hard, audio)),
              PlayStart::Started);
    Advance(0.5);
    ui = app::BuildGameUi();
    engine.StepFrames(clock, 1);
    loaded.clear();
    plays.clear();

    lives->SetLive(0);
    ui.gameUI->OnClickReplay();
    AlertInGame* alert = ui.gameUI->alertInGame;
    EXPECT_TRUE(IsShown(alert));
    EXPECT_EQ(alert->txtContent->text, "Not Enough Life");
    EXPECT_TRUE(IsShown(alert->btnSingleOk));
    EXPECT_FALSE(IsShown(alert->btnCancel));
    Advance(0.5);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(loaded.empty());
    alert->btnSingleOk->onClick.Invoke();
    EXPECT_FALSE(IsShown(alert));

    lives->SetLive(2);
    ui.gameUI->OnClickReplay();
    EXPECT_EQ(lives->GetLive(), 1);
    // The imported song is announced by kLocalSongId, so the id alone does not tell which song it
    // is; the checks of mode, speed and clip below do.
    EXPECT_EQ(plays, std::vector<int32_t>{GameManager::kLocalSongId});
    Advance(0.5);
    EXPECT_EQ(loaded, std::vector<std::string>{"InGame"});
    // The same play again: mode, difficulty and audio.
    EXPECT_EQ(session->gameType, ModePlay::LocalFile);
    EXPECT_FLOAT_EQ(session->ScaleGameSpeed, 1.3f);
    EXPECT_EQ(session->GetPlayClip(), audio);
}

TEST_F(GameUiTest, ReviveWithNoneLeftGoesToGameOverAndACashReviveCountsDownInRealTime) {
    ReviveUI& revive = *ui.reviveUI;
    // With no revive left, showing the panel goes straight to game over and stops the game. Both
    // panels are then hidden, so that the next SetActive(true) is a new opening with a revive to
    // offer.
    revive.countRevive = 0;
    ui.gameUI->goRevive->SetActive(true);
    EXPECT_TRUE(IsShown(ui.gameOverPanel));
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 0.0f);
    ui.gameOverPanel->SetActive(false);
    ui.gameUI->goRevive->SetActive(false);

    // With a revive left and no video ready, the cash revive is offered; it runs while the game is
    // stopped: 3, 3, 2, 1, 0 over five seconds, then the song goes on.
    revive.countRevive = 1;
    session->AddGold(150);
    ui.gameUI->goRevive->SetActive(true);
    EXPECT_TRUE(IsShown(revive.btnReviveCash));
    EXPECT_FALSE(IsShown(revive.btnReviveVid));
    EXPECT_EQ(revive.txtCounter->text, "5");
    revive.btnReviveCash->onClick.Invoke();
    // The cash revive costs 100, taken at the click: 150 - 100 = 50.
    EXPECT_EQ(session->GetCurrGold(), 50);
    std::vector<std::string> seen;
    // Each text is read before the second passes, so the list holds the counter at 0, 1, 2, 3 and
    // 4 seconds. The game's time scale is 0 here, so a countdown in scaled time would never move.
    for (int second = 0; second < 5; ++second) {
        seen.push_back(revive.txtCounterRevive->text);
        Advance(1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "2", "1", "0"}));
    EXPECT_FALSE(IsShown(ui.gameUI->goRevive));
    EXPECT_FALSE(IsShown(ui.gameOverPanel));  // the decision countdown ended with a choice made
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(revive.countRevive, 0);
}

// A capture that remembers what it was asked for and answers with a made-up path or a failure.
class FakeCapture final : public engine::ScreenCapture {
public:
    std::optional<std::filesystem::path> SaveScreenshot(std::string_view name, std::string& error) override {
        // The name is recorded before the failure is decided, so failed attempts count too. On
        // failure the reason goes out through `error` and the result is empty; the test then looks
        // for that reason in the alert.
        names.emplace_back(name);
        if (fail) {
            error = "disk full";
            return std::nullopt;
        }
        return std::filesystem::path("/data/screenshots") / (std::string(name) + "-1.png");
    }
    std::vector<std::string> names;
    bool fail = false;
};

TEST_F(GameUiTest, ShareSavesTheScreenAtTheEndOfTheFrameAndSaysWhere) {
    FakeCapture capture;
    engine::ScreenCapture::Install(&capture);
    ui.gameUI->OnClickShare();
    EXPECT_TRUE(capture.names.empty());  // not before the frame is drawn
    engine.StepFrames(clock, 1);
    EXPECT_EQ(capture.names, std::vector<std::string>{"Tarvelle"});
    AlertInGame* alert = ui.gameUI->alertInGame;
    EXPECT_TRUE(IsShown(alert));
    EXPECT_NE(alert->txtContent->text.find("/data/screenshots/Tarvelle-1.png"), std::string::npos);

    capture.fail = true;
    ui.gameUI->OnClickShare();
    engine.StepFrames(clock, 1);
    EXPECT_NE(alert->txtContent->text.find("disk full"), std::string::npos);
    // The capture is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    engine::ScreenCapture::Install(nullptr);
}

// ---- Pictures ----

// Pixels of a region (top-left origin, as the image's rows) brighter than `level` on every channel.
int CountBright(const engine::RgbaImage& image, int x0, int y0, int x1, int y1, int level = 200) {
    // The right and lower bounds are excluded: 500, 20, 780, 92 covers 280 × 72 = 20160 pixels. A
    // channel equal to `level` does not count as bright.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = image.At(x, y);
            count += p[0] > level && p[1] > level && p[2] > level;
        }
    return count;
}

// Pixels of a region close to `colour`.
int CountNear(const engine::RgbaImage& image, int x0, int y0, int x1, int y1, engine::Color colour,
              int tolerance = 40) {
    int count = 0;
    // Colours are floats from 0 to 1 and the image holds bytes, so they are scaled by 255 and cut
    // down: 0.5 becomes 127. With a tolerance of 40 a channel may be off by up to 39.
    const int want[3] = {int(colour.r * 255), int(colour.g * 255), int(colour.b * 255)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = image.At(x, y);
            count += std::abs(p[0] - want[0]) < tolerance && std::abs(p[1] - want[1]) < tolerance &&
                     std::abs(p[2] - want[2]) < tolerance;
        }
    return count;
}

// Adds offscreen video, sprites, fonts and a camera to the play screen, so tests can count pixels
// in fixed regions of a 1280 × 720 frame. The thresholds are lower bounds for text or shapes being
// present, and a count of zero asks for an empty region.
class GameUiPictureTest : public GameUiTest {
protected:
    // The drawing parts are set up before the base class, whose SetUp builds the interface and
    // steps frames that already use them.
    void SetUp() override {
        std::string error;
        video = platform::OffscreenVideo::Create(1280, 720, error);
        ASSERT_TRUE(video) << error;
        sprites = std::make_unique<engine::SpriteLibrary>(video->GetBackend());
        art::RegisterGameSprites(*sprites);
        engine::TextRenderer::Install(&text);
        renderer = std::make_unique<engine::SceneRenderer>(engine, video->GetBackend(), *sprites);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        GameUiTest::SetUp();
    }
    void TearDown() override {
        // The renderer goes first, while the engine, the video and the sprites it was given still
        // exist; the text renderer is uninstalled before its member is destroyed.
        renderer.reset();
        engine::TextRenderer::Install(nullptr);
        GameUiTest::TearDown();
    }
    engine::RgbaImage Capture(const std::string& name) {
        engine.StepFrames(clock, 1, kFrame);
        engine::RgbaImage image = video->GetBackend().ReadPixels();
        // TARVELLE_PICTURE_DIR keeps the pictures for a person to look at.
        if (const char* folder = std::getenv("TARVELLE_PICTURE_DIR")) {
            std::string error;
            platform::WritePng(std::filesystem::path(folder) / (name + ".png"), image, error);
        }
        return image;
    }

    std::unique_ptr<platform::OffscreenVideo> video;
    std::unique_ptr<engine::SpriteLibrary> sprites;
    platform::FontTextRenderer text;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

TEST_F(GameUiPictureTest, TheHudAndTheResultPanelDrawTheirTexts) {
    if (!text.IsReady())
        GTEST_SKIP() << "no fonts installed";
    // A play well under way: 57 slices in a row, 3 misses.
    session->gameType = ModePlay::Normal;
    session->starHandle = std::make_unique<StarCalculate>(80);
    testkit::ManualAnalysisClock playClock;
    ui.collector->clock = &playClock;
    // Five early cuts, four exact ones and nine late ones, repeated over the 60 events, so the
    // histogram has bars on both sides.
    const int32_t offsets[] = {-4, -3, -2, -1, -1, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6};
    for (int i = 0; i < 60; ++i) {
        const int32_t index = 1000 + 20 * i;
        // The clock is set to the node's index plus the offset: for i = 20, index is 1400 and
        // offsets[2] is -2, so the cut comes at 1398, two units early.
        playClock.current = index + offsets[i % std::size(offsets)];
        // The last miss is at 40, so the 19 slices after it are unbroken when the combo is drawn.
        // Of the 57 slices, 14 are Great and 43 Perfect.
        if (i == 10 || i == 25 || i == 40) {
            E::PlayerMissnodeEvent.Invoke();
            continue;
        }
        (i % 4 == 0 ? E::PlayerSliceGreatEvent : E::PlayerSlicePerfectEvent).Invoke(index);
    }
    ui.gameUI->txtTimer->text = "Ultimate run - 64 %";
    Advance(1.0);  // the judgement sparks have faded
    engine::RgbaImage hud = Capture("hud");

    EXPECT_GT(CountBright(hud, 500, 20, 780, 92), 300) << "the score";
    EXPECT_GT(CountBright(hud, 70, 24, 400, 56), 200) << "the title and progress";
    EXPECT_GT(CountNear(hud, 28, 74, 160, 114, art::palette::kBad), 1500) << "the miss badge";
    EXPECT_GT(CountNear(hud, 1000, 110, 1252, 180, art::palette::kHot), 200) << "the combo";
    EXPECT_GT(CountNear(hud, 568, 104, 612, 146, art::palette::kGold), 200) << "a star earned";
    // One bright pixel here fails the check, which is why the second before the capture is needed
    // for the judgement labels to disappear.
    EXPECT_EQ(CountBright(hud, 400, 300, 880, 500), 0) << "the middle of the screen stays clear";

    ui.gameUI->OnClickPause();
    engine::RgbaImage pause = Capture("pause");
    EXPECT_GT(CountBright(pause, 540, 160, 740, 220), 300) << "the pause title";
    ui.gameUI->OnClickResume();

    E::SongEndedEvent.Invoke();
    Advance(5.0 + 3.0);
    ASSERT_TRUE(IsShown(ui.endPanel));
    engine::RgbaImage end = Capture("end");
    EXPECT_GT(CountBright(end, 150, 250, 490, 340), 400) << "the points";
    EXPECT_GT(CountNear(end, 240, 90, 560, 220, art::palette::kGold), 2000) << "the stars";
    EXPECT_GT(CountNear(end, 700, 180, 1100, 420, art::palette::kGood), 300) << "the Perfect bars";
    EXPECT_GT(CountBright(end, 300, 600, 1000, 660), 100) << "the buttons' labels";
}

// A title too long for the top-left corner is shortened to one line that ends short of the room
// kept for the score, in every script, with the progress shown whole after it.
TEST_F(GameUiPictureTest, ALongTitleStaysOnOneLineLeftOfTheScore) {
    if (!text.IsReady())
        GTEST_SKIP() << "no fonts installed";
    session->gameType = ModePlay::Normal;
    const std::pair<const char*, const char*> titles[] = {
        {"latin", "The Longest Night Drive Across The Neon City Skyline (Extended Mix)"},
        {"arabic", "أغنية طويلة جدا عن الليل والبحر والمدينة التي لا تنام أبدا"},
        {"japanese", "夜明けの街を駆け抜ける長い長いタイトルの歌エクステンデッドミックス"},
        {"thai", "เพลงที่มีชื่อยาวมากเกี่ยวกับค่ำคืนและทะเลและเมืองที่ไม่เคยหลับใหล"},
    };
    for (const auto& [script, title] : titles) {
        SCOPED_TRACE(script);
        ui.gameUI->currSongTitle = std::string(title) + ".mp3";  // shown without the extension
        ui.gameUI->EventProvider_TimingUpdate(0, 0.0f);
        // The text keeps the whole title; the shortening happens when it is drawn, so it can be
        // seen in the pixels alone.
        EXPECT_EQ(ui.gameUI->txtTimer->text, std::string(title) + " - 0 %");
        const engine::RgbaImage hud = Capture(std::string("long_title_") + script);
        EXPECT_GT(CountBright(hud, 72, 22, 420, 60), 300) << "the title";
        // Together these regions frame the title: bright pixels at columns 424 to 599 mean it ran
        // too far, and those in the strips above and below mean it wrapped to a second line.
        EXPECT_EQ(CountBright(hud, 424, 0, 600, 72), 0) << "the title stops short of the score";
        EXPECT_EQ(CountBright(hud, 72, 0, 420, 18), 0) << "one line: nothing above it";
        EXPECT_EQ(CountBright(hud, 72, 64, 420, 72), 0) << "one line: nothing below it";
    }
}

// With every item owned, a claimed gift pays its cash and the play screen's message box says so.
TEST_F(GameUiPictureTest, ACashGiftIsAnnouncedInTheMessageBox) {
    if (!text.IsReady())
        GTEST_SKIP() << "no fonts installed";
    auto* gift = engine.FindObjectOfType<ProcessGiftUI>();
    ASSERT_TRUE(gift && session->giftStorage);
    // Fills the gift meter to its maximum, so that the gift can be claimed; UpdateProgress then
    // takes the new value in before GetGift.
    session->giftStorage->SetCurrPoint(session->giftStorage->GetPointMax());
    gift->UpdateProgress();
    gift->GetGift();  // no catalogue here: nothing left to unlock
    ASSERT_TRUE(IsShown(ui.gameUI->alertInGame));
    EXPECT_EQ(ui.gameUI->alertInGame->txtContent->text, "GREAT ! You had collect 1000 Gold");
    EXPECT_EQ(session->GetCurrGold(), gift->giftCash);
    const engine::RgbaImage image = Capture("gift-cash");
    EXPECT_GT(CountBright(image, 400, 300, 880, 420), 300) << "the message";
}

// In Arabic the HUD and the result panel run from the right, while what measures time or points at
// the playfield keeps its sides: cut marks stay over their nodes, early stays left of late.
TEST_F(GameUiPictureTest, InArabicTheHudRunsFromTheRightButMarksAndTimingAxesKeepTheirSides) {
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    camera->GetGameObject().GetTransform().SetPosition({0.0f, 0.0f, -1000.0f});  // the judged place in view
    engine::Localization& languages = engine::Localization::GetInstance();
    const std::string before = languages.GetCurrentLanguage();
    const auto centreX = [](const char* name) {
        engine::GameObject* object = engine::FindGameObject(name);
        // EXPECT is used because ASSERT returns without a value and does not compile in a lambda
        // that returns one. Corners 0 and 2 are opposite, so their mean is the centre.
        EXPECT_NE(object, nullptr) << name;
        const engine::QuadCorners c = object->GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
        return (c[0].x + c[2].x) / 2;
    };
    const auto* canvasRect = ui.canvas->GetComponent<engine::ui::RectTransform>();
    const float middle = canvasRect->GetWorld().Apply(canvasRect->GetRect().min).x / 2 +
                         canvasRect->GetWorld().Apply(canvasRect->GetRect().max).x / 2;

    for (const char* language : {"English", "ara"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(languages.SetCurrentLanguage(language));
        const bool rightToLeft = std::string(language) == "ara";
        E::PlayerSlicePerfectEvent.Invoke(30);
        engine.StepFrames(clock, 1);
        // Each comparison checks both languages at once: the element must be on the mirrored side
        // in Arabic and must not be there in English.
        EXPECT_EQ(centreX("Pause") < middle, rightToLeft);
        EXPECT_EQ(centreX("SongInfo") > middle, rightToLeft);

        // One label is active here, since the Advance at the end of the loop let the previous
        // round's label fade.
        engine::ui::Text* mark = nullptr;
        for (engine::ui::Text* each : ui.cutFeedback->marks)
            if (each->GetGameObject().IsActiveSelf()) mark = each;
        ASSERT_NE(mark, nullptr);
        const engine::QuadCorners at = mark->GetGameObject().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
        EXPECT_NEAR((at[0].x + at[2].x) / 2, camera->WorldToScreenPoint(Node::GetJudgedPosition()).x, 1.0f);

        ui.endPanel->SetActive(true);
        engine.StepFrames(clock, 1);
        EXPECT_EQ(centreX("Timing") < middle, rightToLeft) << "the histogram takes the other column";
        EXPECT_LT(centreX("Early"), centreX("Late"));
        EXPECT_EQ(centreX("Replay") > centreX("Share"), rightToLeft);
        ui.endPanel->SetActive(false);
        Advance(0.6);
    }
    languages.SetCurrentLanguage(before);
}

}  // namespace
