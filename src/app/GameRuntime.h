#pragma once
#include "app/DataFolderSession.h"
#include "app/download/DownloadServices.h"
#include "app/share/ScreenshotSaver.h"
#include "art/images/SpriteArt.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/device/UrlOpener.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/services/Notifications.h"
#include "engine/text/TextRenderer.h"
#include "engine/time/Clock.h"
#include "platform/audio/AudioDeviceFactory.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalServices.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace app {

// Everything a running game holds for its whole life, in the order it is set up: the data folder
// and its lock, the log file, the stored settings, the engine with its scenes. The game window,
// every tool that plays (autoplay, screenshot) and the tests start the game through this one path.
class GameRuntime {
public:
    // `audio` chooses the sound output: the real device for the game, the virtual one (which keeps
    // time by `clock`) for tools and tests.
    GameRuntime(const engine::Clock& clock, platform::AudioBackend audio) : clock_(clock), audioBackend_(audio) {}
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // Resolves the data folder from `options` (--data-dir; empty: the default), takes its lock, opens the
    // log file, the settings and the local services, and builds the engine with every scene
    // registered. On failure returns false with a one-line reason in `error`.
    bool Open(const GlobalOptions& options, std::string& error);

    // Starts painting the game's sprites on worker threads now, for an AttachVideo to come, so that
    // the painting overlaps Open.
    void PaintSpritesMeanwhile();
    // Draws every frame on `backend` from now on: the game's sprites are painted into it and a scene
    // renderer joins the engine's Render phase. The backend must outlive the runtime.
    void AttachVideo(engine::RenderBackend& backend);
    engine::SceneRenderer* GetRenderer() { return renderer_.get(); }

    // Loads the first scene ("Home") at once.
    void LoadFirstScene();

    engine::Engine& GetEngine() { return *engine_; }
    engine::PrefsStore& GetStore() { return *session_->store; }
    engine::AudioMixer& GetMixer() { return mixer_; }
    const std::filesystem::path& GetDataFolder() const { return session_->folder; }

    static constexpr const char* kLogFile = "logs/tarvelle.log";
    // Where the synthesized sounds and music are kept between starts (engine::ClipCache).
    static constexpr const char* kSoundCacheFolder = "cache/sounds";
    // Where the localization keeps the current language among the stored settings.
    static constexpr const char* kLanguageKey = "currentlanguage";

private:
    const engine::Clock& clock_;
    platform::AudioBackend audioBackend_;
    std::optional<DataFolderSession> session_;
    std::unique_ptr<platform::LocalAnalytics> analytics_;
    std::unique_ptr<DownloadServices> downloads_;  // the song store and clip decoding
    std::unique_ptr<engine::TextRenderer> text_;
    platform::LocalLeaderboard leaderboard_;
    platform::LocalSocialNetwork socialNetwork_;
    platform::LocalStoragePermissions storagePermissions_;
    // The platform's notification service for the game's window, the headless one for tools and tests.
    std::unique_ptr<engine::NotificationService> notifications_;
    platform::LocalAttribution attribution_;
    std::unique_ptr<engine::UrlOpener> urlOpener_;  // the store page, through the system's opener
    // The mixer outlives the device that pulls from it.
    engine::AudioMixer mixer_;
    std::unique_ptr<engine::AudioDevice> audioDevice_;
    std::unique_ptr<engine::Engine> engine_;
    // Declared after the engine, so they end before it does.
    std::unique_ptr<engine::SpriteLibrary> sprites_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
    std::unique_ptr<ScreenshotSaver> screenshots_;  // the screen capture while video is attached
    std::future<art::images::SpriteList> painting_;  // PaintSpritesMeanwhile's sprites, until attached
    uint64_t languageListener_ = 0;
};

}  // namespace app
