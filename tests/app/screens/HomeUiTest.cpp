// The home interface as the game builds it: the loading popup's scene change, the interface across
// scenes, and the dialogs drawn (English and a right-to-left language), kept in /tmp for viewing.
#include "app/GameRuntime.h"
#include "app/scenes/Scenes.h"
#include "core/GameManager.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/LoadingUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/PanelCore.h"
#include "core/screens/RateUsUIPanel.h"
#include "engine/input/TextInput.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/download/DownloadingUIPanel.h"
#include "library/download/SongDownloadManager.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

// Runs the real game without a sound device on a manual clock, so game time moves only when a test
// steps frames. The fixture opens the runtime on a fresh temporary folder and loads the first
// scene; the tests then reach the interface through its singletons, show panels, step frames and
// read back state, captions or pixels. Drawing is off until a test attaches the offscreen video,
// which has to happen before a picture is taken. The current language is held outside the fixture,
// so the destructor puts English back for the next test.
constexpr double kFrame = 1.0 / 60.0;

class HomeUiTest : public ::testing::Test {
protected:
    // A failed open is recorded with EXPECT, since a constructor cannot use the fatal ASSERT
    // forms, and the scene load is still attempted. The three frames give the first scene time to
    // start before a test body looks for its panels.
    HomeUiTest() {
        std::string error;
        runtime = std::make_unique<app::GameRuntime>(clock, platform::AudioBackend::Headless);
        EXPECT_TRUE(runtime->Open({data.Path().string()}, error)) << error;
        runtime->LoadFirstScene();
        Frames(3);
    }
    // Draws from here on (the software renderer is slow, so only the tests that look draw).
    void AttachVideo() {
        std::string error;
        video = platform::OffscreenVideo::Create(1280, 720, error);
        // ASSERT returns from this helper alone, not from the test that called it, so the caller
        // has to check video again before it draws.
        ASSERT_TRUE(video) << error;
        runtime->AttachVideo(video->GetBackend());
    }
    // English comes back first because the download test compares English captions without
    // choosing a language. The runtime is then released by hand while the video, the clock and the
    // data folder it was given still exist.
    ~HomeUiTest() override {
        engine::Localization::GetInstance().SetCurrentLanguage("English");
        runtime.reset();
    }
    void Frames(int count) { runtime->GetEngine().StepFrames(clock, count, kFrame); }
    // Rounds to the nearest frame: 0.9 s is 54 frames and 2.1 s is 126. A plain cast would drop a
    // frame whenever the division fell just short of the whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    const std::string& ActiveScene() {
        return runtime->GetEngine().GetSceneManager().GetActiveScene().GetName();
    }
    static PanelCore* Panel(const char* name) { return ManagerUI::GetInstance()->GetPanelByName(name); }
    // Searches depth first, starting with root itself, and returns the first match in child order,
    // or null when there is none. Inactive objects are searched too, so a hidden part's caption
    // can be read. Where names repeat, such as "Label" under several buttons, find the parent
    // first and search below it.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        if (root->GetName() == name)
            return root;
        for (engine::Transform* child : root->GetTransform().GetChildren())
            if (engine::GameObject* found = Child(&child->GetGameObject(), name))
                return found;
        return nullptr;
    }
    // Draws a frame and keeps it as /tmp/tarvelle-panels-<name>.png.
    engine::RgbaImage Picture(const std::string& name) {
        // Changes made since the last frame reach the pixels only once a frame is drawn, so each
        // picture also moves game time on by 1/60 s.
        Frames(1);
        engine::RgbaImage image = video->GetBackend().ReadPixels();
        std::string error;
        EXPECT_TRUE(platform::WritePng(
            std::filesystem::temp_directory_path() / ("tarvelle-panels-" + name + ".png"), image, error))
            << error;
        return image;
    }
    // Sum of red, green and blue, from 0 to 765, with alpha ignored. The coordinates are not
    // checked here, so they must lie inside the image.
    static int Brightness(const engine::RgbaImage& image, int x, int yFromTop) {
        const uint8_t* p = image.At(x, yFromTop);
        return p[0] + p[1] + p[2];
    }

    testkit::TempFolder data;
    engine::ManualClock clock;
    std::unique_ptr<platform::OffscreenVideo> video;
    // Declared last so that it is destroyed before the members it is built on, even without the
    // explicit reset.
    std::unique_ptr<app::GameRuntime> runtime;
};

TEST_F(HomeUiTest, TheLoadingPopupChangesSceneTwoSecondsAfterItShows) {
    ASSERT_NE(ManagerUI::GetInstance(), nullptr);
    ASSERT_NE(AlertUIPanel::GetInstance(), nullptr);
    // The cast gives null both for a missing panel and for one of another type, so the assertion
    // below covers the two cases.
    auto* loading = dynamic_cast<LoadingUIPanel*>(Panel("LoadingUIPnl"));
    ASSERT_NE(loading, nullptr);
    // This reference is held across both scene changes and compared by address at the end, so the
    // test relies on the interface object outliving the scenes.
    engine::GameObject& interface = ManagerUI::GetInstance()->GetGameObject();
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    ASSERT_TRUE(alert->IsShown());  // a fresh data folder: the home panel offers the tutorial
    bool replied = false;
    // Replaces the prompt's own reply handler, so the test can tell a message that was merely put
    // away from one that was answered.
    alert->action = [&](bool) { replied = true; };

    GameManager::GetInstance()->LoadAsyncScene(kInGameScene);
    EXPECT_TRUE(loading->IsShown());
    Seconds(1.0);
    // The wait fills the first half of the bar: one second of two is half the wait, and half of
    // 0.5 is 0.25.
    EXPECT_NEAR(loading->GetProgress(), 0.25f, 0.02f);
    // Now 1.9 s in, six frames before the load is due; the next step lands at 2.1 s, six frames
    // after. The margins keep the check clear of rounding to a frame.
    Seconds(0.9);
    EXPECT_EQ(ActiveScene(), kHomeScene);
    EXPECT_FALSE(loading->HasStartedLoad());
    Seconds(0.2);
    EXPECT_TRUE(loading->HasStartedLoad());
    EXPECT_GE(loading->GetProgress(), 0.5f);
    // The load itself is counted in frames, not seconds; two more are allowed for the change of
    // scene to show.
    Frames(engine::SceneManager::kLoadFrames + 2);
    EXPECT_EQ(ActiveScene(), kInGameScene);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_FALSE(interface.IsActiveSelf());  // the play hides the home interface
    EXPECT_FALSE(alert->IsShown()) << "the home screen's message stayed over the play";
    EXPECT_FALSE(replied);

    // Home again, from the play: the same interface comes back, built once.
    const size_t objects = runtime->GetEngine().GetObjects().size();
    GameManager::GetInstance()->LoadAsyncScene(kHomeScene);
    EXPECT_TRUE(loading->IsShown());
    Seconds(2.1);
    Frames(engine::SceneManager::kLoadFrames + 2);
    EXPECT_EQ(ActiveScene(), kHomeScene);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_TRUE(interface.IsActiveSelf());
    EXPECT_EQ(&ManagerUI::GetInstance()->GetGameObject(), &interface);
    EXPECT_TRUE(alert->IsShown());  // the home panel's start-up prompt, shown as Home loaded, stays
    EXPECT_LE(runtime->GetEngine().GetObjects().size(),
              objects + 64);  // the home scene's own, no second interface
}

TEST_F(HomeUiTest, TheDownloadPanelFetchesEachSongOnceThenHides) {
    auto* panel = dynamic_cast<DownloadingUIPanel*>(Panel("DownloadingUIPnl"));
    ASSERT_NE(panel, nullptr);
    // The start-up prompt has to be gone, or the check at the end would take it for a reported
    // download failure.
    AlertUIPanel::GetInstance()->Hide();
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    const auto& songs = DataManager::GetInstance()->GetGameData().ListSong;
    ASSERT_GE(songs.size(), 3u);
    // Makes the panel work through the three songs pushed below instead of a list of its own.
    panel->useSongsOverride = true;
    for (size_t i = 0; i < 3; ++i)
        panel->songsOverride.push_back(
            {songs[i].id, songs[i].songInfo.folder, songs[i].songInfo.fileName, ""});
    std::vector<std::string> texts;

    ManagerUI::GetInstance()->PushPopupPanel("DownloadingUIPnl");
    // Downloads take real time, which the manual clock does not measure, so the limit is on the
    // steady clock. A stuck download ends the loop after 60 s and fails the check that the panel
    // has hidden.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (panel->IsShown() && std::chrono::steady_clock::now() < deadline) {
        // A caption is kept only when it differs from the last one, so frames spent waiting add
        // nothing. The loop tests IsShown before reading, so whatever the panel says in the frame
        // it hides is not recorded.
        if (texts.empty() || texts.back() != panel->txt->text)
            texts.push_back(panel->txt->text);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(AlertUIPanel::GetInstance()->IsShown());  // no failure reported
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(downloads->CheckSongDownload(songs[i].songInfo.fileName)) << i;
    // The exact sequence matters: a count that jumped, went back or repeated would add, drop or
    // reorder an entry.
    EXPECT_EQ(texts, (std::vector<std::string>{"Update Resource 0/3", "Update Resource 1/3",
                                               "Update Resource 2/3"}));
}

// Every caption of the message dialog and the difficulty chooser follows the language.
TEST_F(HomeUiTest, TheDialogsCaptionsAreInTheCurrentLanguage) {
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    engine::GameObject* dialog = &alert->GetGameObject();
    // Two searches in a row: the named part first, then the label under it, so that "Label" of
    // "OK" is not mistaken for that of "Cancel".
    const auto text = [&](engine::GameObject* root, const char* part, const char* label = "Label") {
        return Child(Child(root, part), label)->GetComponent<engine::ui::Text>()->text;
    };
    const auto caption = [&](const char* part) { return text(dialog, part); };
    // The chooser is found by scanning every object by name, whether or not it is active. If
    // several had the name, the last would be taken.
    engine::GameObject* chooser = nullptr;
    for (const auto& object : runtime->GetEngine().GetObjects())
        if (object->GetName() == "SelectorCustomLevel")
            chooser = object.get();
    ASSERT_NE(chooser, nullptr);
    chooser->SetActive(true);
    struct Case {
        const char* language;
        const char* alertTitle;
        const char* unlockTitle;
        const char* ok;
        const char* cancel;
        const char* difficulty;
        const char* easy;
    };
    // The Russian "ОК" is spelt with Cyrillic letters, so it is a different string from the Latin
    // "OK" of the other rows; retyping it on a Latin keyboard would break the comparison.
    for (const Case& c : {Case{"English", "Alert", "Unlock", "OK", "Cancel", "Difficulty", "Easy"},
                          Case{"German", "Hinweis", "Freischalten", "OK", "Abbrechen", "Schwierigkeit", "Leicht"},
                          Case{"Japanese", "お知らせ", "ロック解除", "OK", "キャンセル", "難易度", "かんたん"},
                          Case{"ara", "تنبيه", "فتح", "موافق", "إلغاء", "الصعوبة", "سهل"},
                          Case{"Russian", "Внимание", "Открыть", "ОК", "Отмена", "Сложность", "Легко"}}) {
        SCOPED_TRACE(c.language);
        engine::Localization::GetInstance().SetCurrentLanguage(c.language);
        Frames(1);
        EXPECT_EQ(Child(chooser, "Title")->GetComponent<engine::ui::Text>()->text, c.difficulty);
        EXPECT_EQ(text(chooser, "Easy"), c.easy);
        // No title is passed here, so the dialog supplies its own in the current language; the
        // five-argument call further down passes one.
        alert->ShowText("Need More Life .", nullptr, true, "white");
        EXPECT_EQ(alert->txtTitle->text, c.alertTitle);
        EXPECT_EQ(caption("OK"), c.ok);
        EXPECT_EQ(caption("Cancel"), c.cancel);
        alert->ShowAlertUnlock("Moonlight Sonata", nullptr, "icon/music", false, "white");
        EXPECT_EQ(alert->txtTitle->text, c.unlockTitle);
        EXPECT_EQ(caption("OnlyOK"), c.ok);
        alert->ShowText("Sale", "Buy it?", nullptr, false, "white");
        EXPECT_EQ(alert->txtTitle->text, "Sale");  // a title given by the caller stands
        alert->OnClickOK();
    }
}

TEST_F(HomeUiTest, DialogsDrawnInEnglishAndArabic) {
    AttachVideo();
    ASSERT_TRUE(video);
    ManagerUI* ui = ManagerUI::GetInstance();
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    alert->Hide();  // the home panel's start-up prompt
    for (const char* language : {"English", "ara"}) {
        engine::Localization::GetInstance().SetCurrentLanguage(language);
        const std::string tag = std::string("-") + language;

        ui->PushPopupPanel("SettingUIPnl");
        Frames(2);
        engine::RgbaImage settings = Picture("settings" + tag);
        // The card is lighter than the dimmed screen around it (left of the card, clear of the top
        // bar's avatar, which shows in its own colours).
        EXPECT_GT(Brightness(settings, 640, 200), Brightness(settings, 20, 360));
        engine::ui::Text* caption =
            Child(&Panel("SettingUIPnl")->GetGameObject(), "Title")->GetComponent<engine::ui::Text>();
        EXPECT_EQ(caption->text, std::string(language) == "ara" ? "الإعدادات" : "Settings");

        ui->PushPopupPanel("RateUIPnl");
        Frames(2);
        Picture("rate" + tag);
        // Moves the same popup on to its second view, so both views are pictured.
        dynamic_cast<RateUsUIPanel*>(Panel("RateUIPnl"))->GoRatePanel();
        Frames(2);
        Picture("rate-stars" + tag);

        ui->PushPopupPanel("InsertNamePanel");
        Frames(2);
        Picture("name-empty" + tag);
        auto* field = Child(&Panel("InsertNamePanel")->GetGameObject(), "NameField")
                          ->GetComponent<engine::ui::InputField>();
        // The field is made active before typing because the text goes to the shared TextInput,
        // not to the field directly.
        field->ActivateInputField();
        engine::TextInput::Get().Type(std::string(language) == "ara" ? "ليلى" : "Layla");
        Frames(2);
        Picture("name-typed" + tag);
        field->DeactivateInputField();
        // Emptied so that the next language's "name-empty" picture does not depend on what this
        // pass typed.
        field->SetText("");

        ui->PushPopupPanel("DownloadingUIPnl");
        Frames(2);
        Picture("downloading" + tag);
        ui->PopPopupPanel();

        alert->ShowText("Need More Life .", nullptr, true, "white");
        // Finishes the pop-in animation at once, so the picture shows the card as it comes to rest
        // and not part-way through.
        engine::tween::Kill(alert->PopItem->GetTransform(), /*complete=*/true);
        Picture("alert" + tag);
        alert->ShowAlertUnlock("Moonlight Sonata", nullptr, "icon/music", "icon/star", false, "white");
        Picture("alert-unlock" + tag);
        alert->OnClickOK();

        GameManager::GetInstance()->sceneName = "";  // the popup is drawn, not used
        ui->PushPopupPanel("LoadingUIPnl");
        Frames(2);
        Picture("loading" + tag);
        // Only three frames have passed since the popup was shown, far short of the two seconds
        // after which it would start a load.
        ui->PopPopupPanel();
    }

    // A change of language while a panel is open re-texts it at once.
    ui->PushPopupPanel("SettingUIPnl");
    engine::GameObject* settings = &Panel("SettingUIPnl")->GetGameObject();
    // No frame is stepped between this call and the checks, so the open panel has to change its
    // captions and its check mark within the call itself. The loop above ends in Arabic, so German
    // is a real change.
    engine::Localization::GetInstance().SetCurrentLanguage("German");
    EXPECT_EQ(Child(settings, "Title")->GetComponent<engine::ui::Text>()->text, "Einstellungen");
    EXPECT_EQ(Child(settings, "Caption")->GetComponent<engine::ui::Text>()->text, "Musik");
    EXPECT_TRUE(Child(Child(settings, "Language German"), "Check")->IsActiveSelf());
    EXPECT_FALSE(Child(Child(settings, "Language English"), "Check")->IsActiveSelf());
}

}  // namespace
