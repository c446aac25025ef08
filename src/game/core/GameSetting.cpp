/*
 * Applies the device-wide settings at start-up and gives access to two effect switches. Awake
 * settles the first run's language and then applies the stored sound volumes; a duplicate that
 * cannot claim the instance does neither. The switches keep no copy in memory: each read goes to
 * the stored settings, and each change is written there as 1 or 0 and saved at once.
 */
#include "core/GameSetting.h"

#include "core/PrefsKey.h"
#include "core/screens/SoundVolumes.h"
#include "engine/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/localization/Localization.h"
#include "engine/localization/SystemLanguage.h"
#include "engine/prefs/PlayerPrefs.h"

void GameSetting::Awake() {
    if (!ClaimInstance(/*persistent=*/true)) return;
    ChooseFirstRunLanguage();
    sound_volumes::ApplyStored();
}

void GameSetting::ChooseFirstRunLanguage() {
    // A missing flag reads as 1, so an empty store counts as a first run. It is cleared before the
    // choice, so later launches leave the language alone.
    if (engine::PlayerPrefs::GetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 1) != 1) return;
    engine::PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 0);
    engine::PlayerPrefs::Save();

    engine::Localization& localization = engine::Localization::GetInstance();
    for (const std::string& locale : engine::DeviceInfo::GetPreferredLocales()) {
        std::optional<std::string> language = engine::LanguageFromLocale(locale);
        // A locale with no known language, or one the game does not offer, is passed over for the
        // next.
        if (language && localization.HasLanguage(*language)) {
            localization.SetCurrentLanguage(*language);
            return;
        }
    }
    engine::Log::Info("Language English Setup");
    localization.SetCurrentLanguage("English");
}

bool GameSetting::GetActiveSoundSlash() const { return engine::PlayerPrefs::GetInt(PrefsKey::SOUND_FX_ON_OFF, 0) == 1; }

void GameSetting::SetActiveSoundSlash(bool on) {
    engine::PlayerPrefs::SetInt(PrefsKey::SOUND_FX_ON_OFF, on ? 1 : 0);
    engine::PlayerPrefs::Save();
}

bool GameSetting::GetActiveHighEffect() const {
    return engine::PlayerPrefs::GetInt(PrefsKey::HIGH_EFFECT_ON_OFF, 1) == 1;
}

void GameSetting::SetActiveHighEffect(bool on) {
    engine::PlayerPrefs::SetInt(PrefsKey::HIGH_EFFECT_ON_OFF, on ? 1 : 0);
    engine::PlayerPrefs::Save();
}
