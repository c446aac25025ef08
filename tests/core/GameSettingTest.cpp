/*
 * Checks how the game picks its language on a first run and how the sound and effect switches are
 * stored. The device's locales are supplied through a replaceable source and preferences live in
 * memory, so the outcome does not depend on the machine. Language, locale source and store are
 * global, so the fixture sets a known state before each test and restores it afterwards.
 */
#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

class GameSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        previous = engine::PlayerPrefs::SetStore(store.get());
        engine::Localization::GetInstance().SetCurrentLanguage("English");
    }
    void TearDown() override {
        engine::PlayerPrefs::SetStore(previous);
        engine::DeviceInfo::SetPreferredLocalesSource(nullptr);
        engine::Localization::GetInstance().SetCurrentLanguage("English");
    }
    void DeviceLocales(std::vector<std::string> locales) {
        // Captures the list by copy, because the source is called after this function has
        // returned.
        engine::DeviceInfo::SetPreferredLocalesSource([locales] { return locales; });
    }

    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

TEST_F(GameSettingTest, FirstRunTakesTheFirstOfferedSystemLanguageOnce) {
    struct Case {
        std::vector<std::string> locales;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"de_DE.UTF-8"}, "German"},
        {{"xx_YY", "ja_JP"}, "Japanese"},  // the first that we offer wins
        {{"pt_BR.UTF-8"}, "Portuguese"},
        {{"es_MX"}, "SpanishLatin"},
        {{"zh_TW"}, "Chinese (Traditional)"},
        {{"sw_KE"}, "English"},  // nothing offered: English
        {{}, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Also erases the first-setup flag, which makes each case a first run again.
        store->DeleteAll();
        // No case expects Korean, so a language left untouched cannot pass for a correct choice.
        engine::Localization::GetInstance().SetCurrentLanguage("Korean");
        DeviceLocales(c.locales);
        GameSetting::ChooseFirstRunLanguage();
        EXPECT_EQ(engine::Localization::GetInstance().GetCurrentLanguage(), c.expected);
        // The fallback is 1, so reading 0 proves that the flag was really written.
        EXPECT_EQ(store->GetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 1), 0);
    }
    // Later runs leave the player's choice alone.
    engine::Localization::GetInstance().SetCurrentLanguage("French");
    // The flag is still 0 from the last case, so German is offered but not taken.
    DeviceLocales({"de_DE"});
    GameSetting::ChooseFirstRunLanguage();
    EXPECT_EQ(engine::Localization::GetInstance().GetCurrentLanguage(), "French");
}

TEST_F(GameSettingTest, NoOfferedLanguageIsLogged) {
    DeviceLocales({"sw_KE"});
    GameSetting::ChooseFirstRunLanguage();
    // Looks at the last line alone, so nothing may be logged after the language message.
    EXPECT_NE(engine::Log::LastLine().find("Language English Setup"), std::string::npos);
}

TEST_F(GameSettingTest, SwitchesDefaultAndPersistAndASecondInstanceGoes) {
    auto* first = engine::GameObject::Create("GameSetting")->AddComponent<GameSetting>();
    EXPECT_EQ(GameSetting::GetInstance(), first);
    EXPECT_FALSE(first->GetActiveSoundSlash());
    EXPECT_TRUE(first->GetActiveHighEffect());
    first->SetActiveSoundSlash(true);
    first->SetActiveHighEffect(false);
    // Reads the store directly, since the getters could answer from memory without anything having
    // been saved.
    EXPECT_EQ(store->GetInt(PrefsKey::SOUND_FX_ON_OFF), 1);
    EXPECT_EQ(store->GetInt(PrefsKey::HIGH_EFFECT_ON_OFF), 0);

    engine::GameObject* second = engine::GameObject::Create("GameSetting");
    second->AddComponent<GameSetting>();
    // Taken before the frame runs, because the raw pointer must not be used once the object is
    // gone, while the handle can still be asked.
    engine::ObjectHandle secondHandle = second->GetHandle();
    engine.StepFrames(clock, 1);
    EXPECT_EQ(GameSetting::GetInstance(), first);
    EXPECT_EQ(engine::FindGameObject("GameSetting"), &first->GetGameObject());
    EXPECT_FALSE(secondHandle.IsAlive());
}

}  // namespace
