#include "app/GameRuntime.h"

#include "app/scenes/Scenes.h"
#include "art/GameSprites.h"
#include "art/Palette.h"
#include "art/images/SongCovers.h"
#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipCache.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiSystem.h"
#include "play/sound/SoundBank.h"
#include "platform/os/ProgramIdentity.h"
#include "platform/os/SystemLocales.h"
#include "platform/PlatformServices.h"

namespace app {

GameRuntime::~GameRuntime() {
    engine::ScreenCapture::Install(nullptr);
    screenshots_.reset();
    renderer_.reset();
    sprites_.reset();
    // The engine goes first: components still write settings from OnDisable and OnDestroy.
    engine_.reset();
    downloads_.reset();
    engine::TextRenderer::Install(nullptr);
    engine::ClipCache::Configure({}, {});
    audioDevice_.reset();
    engine::Audio::SetMixer(nullptr);
    if (languageListener_) engine::Localization::GetInstance().RemoveListener(languageListener_);
    engine::Services::SetAnalytics(nullptr);
    engine::Services::SetLeaderboard(nullptr);
    engine::Services::SetSocialNetwork(nullptr);
    engine::Services::SetStoragePermissions(nullptr);
    engine::Services::SetNotifications(nullptr);
    engine::Services::SetAttribution(nullptr);
    engine::UrlOpener::Install(nullptr);
    if (session_) {
        session_->store->Save();
        engine::PlayerPrefs::SetStore(nullptr);
        session_.reset();  // the store closes before the lock is let go
        engine::Log::CloseFile();
    }
}

void GameRuntime::PaintSpritesMeanwhile() {
    if (!painting_.valid())
        painting_ = std::async(std::launch::async, art::PaintGameSprites);
}

void GameRuntime::AttachVideo(engine::RenderBackend& backend) {
    renderer_.reset();
    sprites_ = std::make_unique<engine::SpriteLibrary>(backend);
    if (painting_.valid())
        art::RegisterGameSprites(*sprites_, painting_.get());
    else
        art::RegisterGameSprites(*sprites_);
    sprites_->SetPainter(std::string(kCoverSpritePrefix), art::images::PaintSongCoverSprite);
    renderer_ = std::make_unique<engine::SceneRenderer>(*engine_, backend, *sprites_);
    renderer_->clearColor = art::palette::kNight;
    // The share action saves what this backend shows into the data folder.
    if (session_) {
        screenshots_ = std::make_unique<ScreenshotSaver>(backend, GetDataFolder());
        engine::ScreenCapture::Install(screenshots_.get());
    }
}

bool GameRuntime::Open(const GlobalOptions& options, std::string& error) {
    // The log opens first, so what the store's recovery reports is in the file too. A process that
    // is then refused the folder leaves its one line of refusal there, which is worth keeping.
    if (std::optional<std::filesystem::path> folder = platform::ResolveDataFolder(options.dataDir))
        engine::Log::OpenFile(*folder / kLogFile);
    session_ = OpenDataFolder(options, {}, error);
    if (!session_) {
        engine::Log::CloseFile();
        return false;
    }
    engine::PlayerPrefs::SetStore(session_->store.get());
    analytics_ = std::make_unique<platform::LocalAnalytics>(session_->folder);
    engine::Services::SetAnalytics(analytics_.get());
    engine::Services::SetLeaderboard(&leaderboard_);
    engine::Services::SetSocialNetwork(&socialNetwork_);
    engine::Services::SetStoragePermissions(&storagePermissions_);
    notifications_ = platform::OpenNotifications(audioBackend_ == platform::AudioBackend::Headless);
    engine::Services::SetNotifications(notifications_.get());
    engine::Services::SetAttribution(&attribution_);
    urlOpener_ = platform::OpenUrlOpener();
    engine::UrlOpener::Install(urlOpener_.get());
    text_ = platform::OpenTextRenderer();
    engine::TextRenderer::Install(text_.get());
    downloads_ = std::make_unique<DownloadServices>(session_->folder,
                                                    platform::OpenBucketStorage(ResolveBucketAddress(options.bucket)));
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
    engine::Audio::SetOutputName(audioDevice_ ? audioDevice_->GetOutputName() : std::string());

    engine_ = std::make_unique<engine::Engine>(clock_);
    // The synthesized sounds are kept in the data folder, so that a later start reads them.
    engine::ClipCache::Configure(session_->folder / kSoundCacheFolder, platform::GetProgramIdentity());
    RegisterGameSounds();
    // Sound first in every frame: the song's position, and so the game's clock, is then current.
    engine_->AddHook(engine::FramePhase::Input, [this] {
        if (audioDevice_) audioDevice_->Pump();
        mixer_.Update();
    });
    // The interface takes the fingers it would in a window even in a run that draws nothing, so a
    // scripted play meets the same solid cards and buttons as a player does.
    engine_->GetService<engine::ui::UiSystem>();
    RegisterScenes(engine_->GetSceneManager());
    return true;
}

void GameRuntime::LoadFirstScene() { engine_->GetSceneManager().LoadSceneNow(kHomeScene); }

}  // namespace app
