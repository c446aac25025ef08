#include "app/GameRuntime.h"

#include "app/scenes/Scenes.h"
#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/device/DeviceInfo.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/os/SystemLocales.h"

namespace app {

GameRuntime::~GameRuntime() {
    // The engine goes first: components still write settings from OnDisable and OnDestroy.
    engine_.reset();
    audioDevice_.reset();
    engine::Audio::SetMixer(nullptr);
    if (languageListener_) engine::Localization::GetInstance().RemoveListener(languageListener_);
    if (store_) {
        store_->Save();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    store_.reset();
    if (lock_) engine::Log::CloseFile();
}

bool GameRuntime::Open(const std::string& dataDirOption, std::string& error) {
    std::optional<std::filesystem::path> folder = platform::ResolveDataFolder(dataDirOption);
    if (!folder) {
        error = "no data folder: give --data-dir DIR or set HOME";
        return false;
    }
    lock_ = platform::DataFolderLock::Acquire(*folder, error);
    if (!lock_) return false;
    dataFolder_ = *folder;
    if (!engine::Log::OpenFile(dataFolder_ / kLogFile))
        engine::Log::Warning("Could not open the log file in " + dataFolder_.string());

    store_ = engine::PrefsStore::Open(dataFolder_);
    if (!store_) {
        error = "the settings could not be opened";
        return false;
    }
    engine::PlayerPrefs::SetStore(store_.get());
    engine::DeviceInfo::SetPreferredLocalesSource(platform::GetSystemLocales);
    // The chosen language is remembered with the other settings, so a reset forgets it as well.
    engine::Localization::GetInstance().AttachStore({
        [] {
            return engine::PlayerPrefs::HasKey(kLanguageKey)
                       ? std::optional<std::string>(engine::PlayerPrefs::GetString(kLanguageKey))
                       : std::nullopt;
        },
        [](const std::string& language) {
            engine::PlayerPrefs::SetString(kLanguageKey, language);
            engine::PlayerPrefs::Save();
        },
    });
    // Screens that show texts hear a change of language through the hub.
    languageListener_ = engine::Localization::GetInstance().AddListener(
        [](const std::string&) { GameEventManager::ChangeLanguageEvent.Invoke(); });

    audioDevice_ = platform::OpenAudioDevice(audioBackend_, clock_, {}, mixer_);
    if (audioDevice_) audioDevice_->Start();
    engine::Audio::SetMixer(&mixer_);

    engine_ = std::make_unique<engine::Engine>(clock_);
    // Sound first in every frame: the song's position, and so the game's clock, is then current.
    engine_->AddHook(engine::FramePhase::Input, [this] {
        if (audioDevice_) audioDevice_->Pump();
        mixer_.Update();
    });
    RegisterScenes(engine_->GetSceneManager());
    return true;
}

void GameRuntime::LoadFirstScene() { engine_->GetSceneManager().LoadSceneNow(kHomeScene); }

}  // namespace app
