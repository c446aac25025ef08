// The message dialog, the rating prompt, the name form, the new-song banner and the settings panel.
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/InsertNameUI.h"
#include "core/screens/RateUsUIPanel.h"
#include "core/screens/SetLanguage.h"
#include "core/screens/SettingUIPanel.h"
#include "core/screens/SoundVolumes.h"
#include "core/screens/UnlockNewUI.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Runs the dialogs in a bare engine over an in-memory prefs store. Tests create just the objects
// they need, press buttons by calling the click methods, and step frames where something has to
// start, animate or be destroyed.
class DialogsTest : public ::testing::Test {
protected:
    // The store is built by its member initializer, so it already exists when the constructor body
    // installs it.
    DialogsTest() { previous = engine::PlayerPrefs::SetStore(store.get()); }
    // The current language and the mixer volumes are shared by the process and are changed by the
    // settings test. Putting them back here keeps the tests independent of their order.
    ~DialogsTest() override {
        engine::Localization::GetInstance().SetCurrentLanguage("English");
        engine::Audio::GetMixer().SetMusicVolume(1.0f);
        engine::Audio::GetMixer().SetEffectsVolume(1.0f);
        engine::PlayerPrefs::SetStore(previous);
    }
    // Creates a child object of the given name and returns the requested component on it. A null
    // parent puts the object at the top of the scene.
    template <class T>
    T* Part(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr)->AddComponent<T>();
    }
    // A dialog with every part; it hides itself when it wakes.
    AlertUIPanel* MakeAlert() {
        // Each part gets an object of its own, because the dialog picks its layout by switching
        // parts on and off and Shown reads those switches one by one.
        GameObject* root = GameObject::Create("AlertUIPanel");
        auto* alert = root->AddComponent<AlertUIPanel>();
        alert->txtTitle = Part<engine::ui::Text>(root, "Title");
        alert->txtContent = Part<engine::ui::Text>(root, "Content");
        alert->txtContent2 = Part<engine::ui::Text>(root, "Content2");
        alert->icon = Part<engine::ui::Image>(root, "Icon");
        alert->icon1 = Part<engine::ui::Image>(root, "Icon1");
        alert->icon2 = Part<engine::ui::Image>(root, "Icon2");
        alert->btnCancel = Part<engine::ui::Button>(root, "Cancel");
        alert->btnOK = Part<engine::ui::Button>(root, "OK");
        alert->btnOnlyOK = Part<engine::ui::Button>(root, "OnlyOK");
        // The body that pops in is the root itself, so the scale checks look at the whole dialog.
        alert->PopItem = root;
        return alert;
    }
    // Gives one digit per part: content, content2, icon, icon1, icon2, cancel, OK, only-OK.
    // "10000110" is the plain text with Cancel and OK. The last three digits are the buttons,
    // which is why tests compare substr(5). It reads each part's own flag, so the result does not
    // depend on whether the dialog itself is visible.
    static std::string Shown(const AlertUIPanel& a) {
        std::string parts;
        // The element type is spelled out because the parts have different classes and a plain
        // braced list could not settle on one.
        for (const engine::Component* part : std::initializer_list<const engine::Component*>{
                 a.txtContent, a.txtContent2, a.icon, a.icon1, a.icon2, a.btnCancel, a.btnOK, a.btnOnlyOK})
            parts += part->GetGameObject().IsActiveSelf() ? '1' : '0';
        return parts;
    }
    void Frame(int frames = 1) { engine.StepFrames(clock, frames); }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

// Two choices make up a layout. The message type decides between content alone and content2 with
// one or two icons, and the flag decides between the single OK button and the Cancel and OK pair.
// A message without a title of its own is headed "Alert".
TEST_F(DialogsTest, EachShowPicksItsLayoutTitleButtonsAndColour) {
    AlertUIPanel* alert = MakeAlert();
    EXPECT_EQ(AlertUIPanel::GetInstance(), alert);
    EXPECT_FALSE(alert->IsShown());  // hidden until the first message

    struct Case {
        std::function<void()> show;
        const char* title;
        const char* parts;  // content, content2, icon, icon1, icon2, cancel, ok, only-ok
    };
    const Case cases[] = {
        {[&] { alert->ShowText("Need More Life .", nullptr, false, "white"); }, "Alert", "10000001"},
        {[&] { alert->ShowText("Sale", "Buy it?", nullptr, true, "white"); }, "Sale", "10000110"},
        {[&] { alert->ShowAlertUnlock("Got it", nullptr, "icon/star", false, "white"); }, "Unlock",
         "01100001"},
        {[&] { alert->ShowAlertUnlock("Both", nullptr, "icon/coin", "icon/gift", true, "white"); }, "Unlock",
         "01011110"},
    };
    // The cases share one dialog that is not hidden in between, so each show must also switch off
    // what the previous one left on. The fourth, for instance, has to clear the single icon of the
    // third.
    for (const Case& c : cases) {
        c.show();
        EXPECT_TRUE(alert->IsShown());
        EXPECT_EQ(alert->txtTitle->text, c.title);
        EXPECT_EQ(Shown(*alert), c.parts) << c.title;
    }
    // Checked after the loop, when the two-icon message is the last one shown: the first picture
    // goes to icon1 and the second to icon2.
    EXPECT_EQ(alert->icon1->sprite, "icon/coin");
    EXPECT_EQ(alert->icon2->sprite, "icon/gift");

    // The message is marked up with its colour; the texts show it plainly, tinted.
    alert->ShowText("Wait", nullptr, false, "lime");
    EXPECT_EQ(alert->GetContentMarkup(), "<color=lime>Wait</color>");
    EXPECT_EQ(alert->txtContent->text, "Wait");
    // Both text parts receive the message, although one of them is visible.
    EXPECT_EQ(alert->txtContent2->text, "Wait");
    EXPECT_EQ(alert->txtContent->color, engine::Color(0, 1, 0));

    // Each show pops the body in from a fifth of its size.
    alert->Hide();
    alert->ShowText("Again", nullptr);
    // Read before any frame has run, so the small size has to be set by the show itself and not by
    // the first step of the animation.
    EXPECT_FLOAT_EQ(alert->PopItem->GetTransform().GetLocalScale().x, 0.2f);
    // At 60 frames a second, 40 frames are about two thirds of a second, by which time the pop has
    // to be finished.
    Frame(40);
    EXPECT_NEAR(alert->PopItem->GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
}

// The dialog holds one message and one reply. Showing another drops the earlier reply without
// calling it, so code that waits for an answer may never get one.
TEST_F(DialogsTest, ALaterMessageReplacesTheEarlierAndOnlyItsReplyRuns) {
    AlertUIPanel* alert = MakeAlert();
    std::vector<std::string> replies;
    alert->ShowText(
        "first", [&](bool ok) { replies.push_back(std::string("first ") + (ok ? "ok" : "cancel")); }, true);
    alert->ShowText("second",
                    [&](bool ok) { replies.push_back(std::string("second ") + (ok ? "ok" : "cancel")); });
    EXPECT_EQ(alert->txtContent->text, "second");
    alert->OnClickOK();
    EXPECT_FALSE(alert->IsShown());
    // "first cancel" is absent too: being replaced does not count as a cancel.
    EXPECT_EQ(replies, std::vector<std::string>{"second ok"});

    // A reply may show the next message; the dialog then stays up with it.
    alert->ShowText(
        "confirm",
        [&](bool ok) {
            // The reply is told which button was pressed, true for OK and false for Cancel. Here
            // it opens a new message from inside the click.
            replies.push_back(ok ? "yes" : "no");
            if (!ok)
                alert->ShowText("are you sure?", nullptr);
        },
        true);
    alert->OnClickCancel();
    // Hiding has to come before the reply runs. Done afterwards, it would close the message that
    // the reply has just opened.
    EXPECT_TRUE(alert->IsShown());
    EXPECT_EQ(alert->txtContent->text, "are you sure?");
    alert->OnClickOK();  // no action now
    // The follow-up had no reply, so pressing OK merely closes it, and the earlier reply is not
    // run a second time.
    EXPECT_EQ(replies, (std::vector<std::string>{"second ok", "no"}));
}

TEST_F(DialogsTest, TheSessionsNoticesComeThroughTheDialog) {
    auto* session = GameObject::Create("GameManager")->AddComponent<GameManager>();
    AlertUIPanel* alert = MakeAlert();
    // The session shows notices through this function object. It must be set once both the session
    // and the dialog exist.
    ASSERT_TRUE(session->showAlert);
    int closed = 0;
    session->showAlert("Permission", "We need it", "lime", [&] { ++closed; });
    EXPECT_EQ(alert->txtTitle->text, "Permission");
    EXPECT_EQ(alert->GetContentMarkup(), "<color=lime>We need it</color>");
    // A notice offers the single OK button, since there is nothing to refuse.
    EXPECT_EQ(Shown(*alert).substr(5), "001");
    alert->OnClickOK();
    EXPECT_EQ(closed, 1);
    // With the dialog gone the notice is answered at once.
    engine::Destroy(&alert->GetGameObject());
    // The frame lets the destruction take effect before the next notice is sent.
    Frame();
    session->showAlert("Permission", "We need it", "lime", [&] { ++closed; });
    // The count rises without a click, so a caller that continues from the callback is not left
    // waiting when there is no dialog.
    EXPECT_EQ(closed, 2);
}

// The prompt offers 500, then 1000, then nothing. The number of rewards paid is kept in the prefs,
// so the limit is not tied to one showing of the panel.
TEST_F(DialogsTest, RatingRewardIsPaidTwiceInTheGamesLifeThenOnlyTheRateButtonShows) {
    auto* session = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject* root = GameObject::Create("RateUIPnl");
    // The object is inactive while the component is added, so its two parts can be assigned before
    // it first becomes active.
    root->SetActive(false);
    auto* rate = root->AddComponent<RateUsUIPanel>();
    rate->goReward = GameObject::Create("Reward", &root->GetTransform());
    rate->goRate = GameObject::Create("Rate", &root->GetTransform());
    Frame();

    std::vector<int32_t> offers;
    for (int prompt = 0; prompt < 3; ++prompt) {
        rate->Show();
        if (rate->goReward->IsActiveSelf()) {
            EXPECT_FALSE(rate->goRate->IsActiveSelf());
            // The amount is noted before the press, as paying moves the count on to the next
            // offer.
            offers.push_back(rate->currReward);
            rate->ClickGetReward();
            rate->ClickGetReward();  // a second press pays nothing more
            EXPECT_FALSE(rate->goReward->IsActiveSelf());
            // 70 frames are about 1.17 seconds at 60 a second, enough to pass the delay of one
            // second.
            Frame(70);  // the rate part follows a second later
        }
        EXPECT_TRUE(rate->goRate->IsActiveSelf());
        rate->Hide();
    }
    EXPECT_EQ(offers, (std::vector<int32_t>{500, 1000}));
    // 500 + 1000. Had the second press paid as well, the total would be above 1500.
    EXPECT_EQ(session->GetCurrGold(), 1500);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKey::KEY_COUNT_REWARD), 2);
    EXPECT_FALSE(rate->AvailableReward());
}

TEST_F(DialogsTest, SavingTheNameRefusesOnlyTheEmptyName) {
    AlertUIPanel* alert = MakeAlert();
    GameObject* form = GameObject::Create("InsertNamePanel");
    auto* names = form->AddComponent<InsertNameUI>();
    names->txtName = form->AddComponent<engine::ui::InputField>();

    // The field is still empty here. Saving must show the message and write neither the name nor
    // the flag that it was changed.
    names->OnClickSave();
    EXPECT_TRUE(alert->IsShown());
    EXPECT_EQ(alert->txtContent->text, "Please Insert Your Name!");
    EXPECT_EQ(Shown(*alert).substr(5), "001");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefsKey::PLAYER_NAME));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME), 0);
    // Closes the message, so that a visible dialog in the loop below could only come from a new
    // refusal.
    alert->OnClickOK();

    // A single space counts as a name, spaces around a name are kept, and letters outside ASCII
    // have to come back unchanged.
    for (const char* name : {" ", " Ana  ", "Đức"}) {
        names->txtName->SetText(name);
        names->OnClickSave();
        EXPECT_FALSE(alert->IsShown());
        EXPECT_EQ(engine::PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), name);  // as typed, untrimmed
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME), 1);
    }
}

// Show is a request that the banner ignores until Init has given it a song title, so callers need
// not check whether anything was unlocked.
TEST_F(DialogsTest, TheBannerShowsOnlyAfterASongWasUnlocked) {
    GameObject* banner = GameObject::Create("UnlockNewUI");
    auto* unlock = banner->AddComponent<UnlockNewUI>();
    unlock->txtNewUnlockSong = banner->AddComponent<engine::ui::Text>();
    banner->SetActive(false);
    unlock->Show();
    EXPECT_FALSE(banner->IsActiveSelf());
    unlock->Init("Moonlight");
    unlock->Show();
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_EQ(unlock->txtNewUnlockSong->text, "Moonlight");
}

TEST_F(DialogsTest, SettingsStoreAndApplyTheVolumesAndMarkTheCurrentLanguage) {
    engine::PlayerPrefs::SetInt(StoredKey::MUSIC_VOLUME, 400);  // out of range: read as 100
    engine::PlayerPrefs::SetInt(StoredKey::EFFECTS_VOLUME, 30);
    // Carries the stored percentages to the mixer, which works from 0 to 1: 30 becomes 0.3, and
    // 400 is first limited to 100 and becomes 1.0.
    sound_volumes::ApplyStored();
    EXPECT_FLOAT_EQ(engine::Audio::GetMixer().GetMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Audio::GetMixer().GetEffectsVolume(), 0.3f);

    GameObject* root = GameObject::Create("SettingUIPnl");
    // The panel stays inactive until its buttons and sliders are in place. It is switched on
    // further down, and the first frame then fills them from the stored settings.
    root->SetActive(false);
    auto* settings = root->AddComponent<SettingUIPanel>();
    // The order of the children matters: Label is child 0 and Check is child 1, and marks below
    // looks at index 1.
    for (const char* name : {"English", "German", "ara"}) {
        GameObject* button = GameObject::Create(name, &root->GetTransform());
        GameObject::Create("Label", &button->GetTransform());
        GameObject::Create("Check", &button->GetTransform());
        auto* language = button->AddComponent<SetLanguage>();
        language->Language = name;
        settings->setLanguages.push_back(language);
    }
    // Walks over the addresses of the two slider fields, so that the body can assign them. The
    // range up to 100 in whole steps makes a slider's value a percentage.
    for (auto** slider : {&settings->musicSlider, &settings->effectsSlider}) {
        *slider = GameObject::Create("Slider", &root->GetTransform())->AddComponent<engine::ui::Slider>();
        (*slider)->maxValue = 100;
        (*slider)->wholeNumbers = true;
    }
    // One digit per language button in list order, 1 where the check mark is on: "100" means
    // English.
    auto marks = [&] {
        std::string on;
        for (SetLanguage* language : settings->setLanguages)
            on += language->GetGameObject().GetTransform().GetChildren()[1]->GetGameObject().IsActiveSelf()
                      ? '1'
                      : '0';
        return on;
    };

    root->SetActive(true);
    Frame();
    EXPECT_EQ(settings->musicSlider->GetValue(), 100);
    EXPECT_EQ(settings->effectsSlider->GetValue(), 30);
    EXPECT_EQ(marks(), "100");

    // The slider rounds 42.4 to 42 because it holds whole numbers. That value is stored, and the
    // mixer gets 42 / 100.
    settings->musicSlider->SetValue(42.4f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKey::MUSIC_VOLUME), 42);
    EXPECT_FLOAT_EQ(engine::Audio::GetMixer().GetMusicVolume(), 0.42f);
    settings->effectsSlider->SetValue(0);
    // A stored 0 has to be read as silence and not as a missing setting.
    EXPECT_EQ(sound_volumes::GetEffectsPercent(), 0);
    EXPECT_FLOAT_EQ(engine::Audio::GetMixer().GetEffectsVolume(), 0.0f);

    // A language button makes its language current; the marks follow every change, even hidden.
    settings->setLanguages[2]->OnClick();
    GameEventManager::ChangeLanguageEvent.Invoke();  // what the runtime raises on a change
    EXPECT_EQ(engine::Localization::GetInstance().GetCurrentLanguage(), "ara");
    EXPECT_EQ(marks(), "001");
    root->SetActive(false);
    // The language is changed without a button this time and while the panel is hidden. The marks
    // must follow the event, not the click, or they would be wrong when the panel is next opened.
    engine::Localization::GetInstance().SetCurrentLanguage("German");
    GameEventManager::ChangeLanguageEvent.Invoke();
    EXPECT_EQ(marks(), "010");
}

}  // namespace
