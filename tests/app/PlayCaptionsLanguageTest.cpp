// The play screen's captions follow a change of language, shown or hidden at the time.
#include "app/scenes/GameUiBuilder.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "play/Health.h"
#include "play/hud/GameUI.h"

#include <gtest/gtest.h>

namespace {

// The fixture builds the play UI over an in-memory settings store and a hand-stepped engine, and
// the test reads captions by their path in the object tree. Member order matters: the engine is
// constructed from the clock, and since members are destroyed in reverse, both clock and store
// outlive it.
class PlayCaptionsLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        sessionObject->AddComponent<Health>();
        sessionObject->AddComponent<GameManager>();
        engine.StepFrames(clock, 1);
        ui = app::BuildGameUi();
        engine.StepFrames(clock, 1);
    }
    // Language, time scale and settings store are reached through statics, so they would carry
    // over into later tests. This runs before the members are destroyed, so PlayerPrefs gets its
    // earlier store back while this one still exists.
    void TearDown() override {
        SetLanguage("English");
        engine::Time::SetTimeScale(1.0f);
        engine::PlayerPrefs::SetStore(previous);
    }
    static void SetLanguage(const char* name) {
        engine::Localization::GetInstance().SetCurrentLanguage(name);
        GameEventManager::ChangeLanguageEvent.Invoke();  // what the runtime raises on a change
    }
    // A missing child and a child without a Text both give the marker string, so a failed
    // comparison names the path.
    std::string TextAt(engine::GameObject* root, const char* path) const {
        engine::Transform* found = root->GetTransform().Find(path);
        auto* text = found ? found->GetGameObject().GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<missing " + std::string(path) + ">";
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    app::GameUiObjects ui;
};

// No frame is stepped between a change and the reads, so labels have to re-text within the event
// or the click itself.
TEST_F(PlayCaptionsLanguageTest, ShownAndHiddenLabelsReTextOnAChangeOfLanguage) {
    EXPECT_EQ(TextAt(ui.canvas, "Combo/ComboCaption"), "COMBO");
    EXPECT_EQ(TextAt(ui.pausePanel, "Card/Title"), "Paused");

    SetLanguage("Japanese");  // the pause panel is hidden: it takes the language when shown
    EXPECT_EQ(TextAt(ui.canvas, "Combo/ComboCaption"), "コンボ");
    ui.gameUI->OnClickPause();
    EXPECT_EQ(TextAt(ui.pausePanel, "Card/Title"), "一時停止");
    EXPECT_EQ(TextAt(ui.pausePanel, "Card/Resume/Label"), "再開");
    EXPECT_EQ(TextAt(ui.pausePanel, "Card/SlashSound/StateOn/Label"), "斬撃音: オン");

    SetLanguage("Thai");  // while shown
    EXPECT_EQ(TextAt(ui.pausePanel, "Card/Resume/Label"), "เล่นต่อ");
    EXPECT_EQ(TextAt(ui.canvas, "Combo/ComboCaption"), "คอมโบ");
    ui.gameUI->OnClickResume();
}

}  // namespace
