// The game's start-up in the browser: the same runtime as the desktop's window (GameRuntime), on the
// page's canvas, Web Audio and browser storage. main runs on a thread of its own (PROXY_TO_PTHREAD),
// whose event loop drives the frames, so the page's thread never waits for the game and the game may
// wait for its workers (which the page's thread starts) as it does on the desktop.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "app/autoplay/WatchedPlay.h"
#include "chart/NoteController.h"
#include "library/catalogue/DataManager.h"
#include "core/GameEventManager.h"
#include "core/ScreenNames.h"
#include "core/screens/ScreenTexts.h"
#include "library/download/SongDownloadManager.h"
#include "library/songlist/SongPlayStart.h"
#include "engine/Log.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LanguageTags.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/UiSystem.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/video/BrowserPage.h"

extern "C" {
// web/js/library_tarvelle.js.
char* tarvelle_page_option(const char* name);  // malloc'd; null when the page was not given it
void tarvelle_page_ready(int ok, const char* message);
// A frame's time, with its update, drawing and present, the engine's frame number and, in a play,
// the song's second being heard.
void tarvelle_frame_done(double milliseconds, int inPlay, double updateMs, double drawMs, double presentMs,
                         double frame, double songSeconds);
void tarvelle_audio_pause(int paused);
void tarvelle_page_language(const char* tag, int rightToLeft, const char* turnNotice);
}

namespace {

// The steady clock, standing still while the page is hidden: a game that comes back resumes where it
// was instead of seeing the whole time away go by in one frame.
class PageClock final : public engine::Clock {
public:
    double NowSeconds() const override { return hidden_ ? hiddenAt_ : steady_.NowSeconds() - away_; }
    void SetHidden(bool hidden) {
        if (hidden == hidden_) return;
        if (hidden)
            hiddenAt_ = NowSeconds();
        else
            away_ = steady_.NowSeconds() - hiddenAt_;
        hidden_ = hidden;
    }

private:
    engine::SteadyClock steady_;
    bool hidden_ = false;
    double hiddenAt_ = 0.0;
    double away_ = 0.0;
};

std::string PageOption(const char* name, const std::string& fallback = {}) {
    char* value = tarvelle_page_option(name);
    if (!value) return fallback;
    std::string text = value;
    std::free(value);
    return text;
}

// Lets the scripted player of the watched play cut every node of each play (`?player=scripted`, for
// the browser test): the play goes through the page's touch input and counts as the player's own.
class ScriptedPlayer final : public engine::Object {};

// Plays catalogue song `id` once the home screen is up (`?song=ID`, for benchmarks), as the song
// list's button does: its audio fetched from the bucket first when it is not in browser storage.
class SongAtStart final : public engine::Object {
public:
    void Begin(int32_t id) {
        const DataManager* data = DataManager::GetInstance();
        SongDownloadManager* downloads = SongDownloadManager::GetInstance();
        song_ = data ? data->GetSongInfoByID(id) : nullptr;
        if (!song_ || !downloads) return;
        if (downloads->CheckSongDownload(song_->songInfo.fileName)) {
            Play();
            return;
        }
        GameEventManager::OnDownloadSuccess.AddListener(this, [this](int32_t done) {
            if (done == song_->id) Play();
        });
        downloads->DownloadSong(song_->songInfo.folder, song_->songInfo.fileName, song_->id);
    }

private:
    void Play() {
        GameEventManager::OnDownloadSuccess.RemoveListenersOf(this);
        songlist::StartSongPlay(*this, *song_, PlayRequest::Catalogue(song_->id, nullptr));
    }
    const SongItemInfo* song_ = nullptr;
};

struct WebGame {
    PageClock clock;
    // "Sdl" names the platform's real output: Web Audio here.
    app::GameRuntime runtime{clock, platform::AudioBackend::Sdl};
    std::unique_ptr<platform::web::BrowserPage> page;
    ScriptedPlayer scriptedPlayer;
    SongAtStart songAtStart;
    bool hidden = false;
    double drawStartMs = 0.0;  // when this frame's Render phase began
};

WebGame* game = nullptr;  // lives as long as the page

// The second of the song being heard in a play; 0 elsewhere.
double HeardSongSeconds() {
    const NoteController* notes = NoteController::GetInstance();
    if (!notes || !notes->analyser) return 0.0;
    return notes->analyser->GetHeardFrameExact() * notes->analyser->GetFrameMilliseconds() / 1000.0;
}

void Frame(void*) {
    if (game->hidden) return;
    const double start = emscripten_get_now();
    engine::Engine& engine = game->runtime.GetEngine();
    // Fingers on a phone's glass: small controls take a fingertip's square around them.
    engine::ui::UiSystem::Get().SetMinTouchTarget(engine::ui::UiSystem::kFingerTargetSize *
                                                  game->page->GetPixelsPerCssPixel());
    game->drawStartMs = start;
    engine.Step();
    const double drawn = emscripten_get_now();
    game->page->GetBackend().Present();
    const double end = emscripten_get_now();
    const bool inPlay = engine.GetSceneManager().GetActiveScene().GetName() == kInGameScene;
    tarvelle_frame_done(end - start, inPlay, game->drawStartMs - start, drawn - game->drawStartMs, end - drawn,
                        static_cast<double>(engine.GetTimeState().frameCount), inPlay ? HeardSongSeconds() : 0.0);
}

// The page's own texts (the notice to turn an upright phone) follow the game's language.
void ShowLanguageOnPage(const std::string& language) {
    tarvelle_page_language(engine::GetLanguageTag(language).c_str(), engine::IsRightToLeftLanguage(language),
                           GetScreenText(ScreenText::TurnPhone).c_str());
}

void SetHidden(bool hidden) {
    game->hidden = hidden;
    game->clock.SetHidden(hidden);
    tarvelle_audio_pause(hidden);
    if (hidden) {
        game->runtime.GetStore().Save();
        platform::web::PersistStorage();
    }
}

}  // namespace

int main() {
    setenv("TARVELLE_CONTENT", "/content", 1);
    game = new WebGame;
    app::GlobalOptions options;
    options.dataDir = platform::web::kDataFolder;
    options.bucket = PageOption("bucket");
    game->runtime.PaintSpritesMeanwhile();
    std::string error;
    if (!game->runtime.Open(options, error)) {
        tarvelle_page_ready(0, error.c_str());
        return 1;
    }
    // Marks where a frame's update ends: added before the scene renderer's hook, so it runs first.
    game->runtime.GetEngine().AddHook(engine::FramePhase::Render, [] { game->drawStartMs = emscripten_get_now(); });
    game->page = std::make_unique<platform::web::BrowserPage>();
    game->runtime.AttachVideo(game->page->GetBackend());
    engine::TouchInput::Get().SetSource(game->page.get());
    game->page->onBack = [] { engine::ui::BackKey::Get().Press(); };
    game->page->onKey = [](engine::Key key) { engine::KeyInput::Get().Press(key); };
    game->page->onWheel = [](engine::Vector2 screen, float notches) { engine::ui::UiSystem::Get().Wheel(screen, notches); };
    game->page->onHidden = SetHidden;
    if (PageOption("player") == "scripted") {
        game->runtime.GetEngine().GetSceneManager().AddSceneLoadedListener(
            game->scriptedPlayer, [](engine::Scene& scene) {
                if (scene.GetName() == kInGameScene && !engine::Engine::Current().FindObjectOfType<app::WatchedPlay>())
                    engine::GameObject::Create("WatchedPlay")->AddComponent<app::WatchedPlay>();
            });
    }
    game->runtime.LoadFirstScene();
    engine::Localization& localization = engine::Localization::GetInstance();
    ShowLanguageOnPage(localization.GetCurrentLanguage());
    localization.AddListener(ShowLanguageOnPage);
    if (const std::string song = PageOption("song"); !song.empty())
        game->songAtStart.Begin(std::atoi(song.c_str()));
    tarvelle_page_ready(1, game->runtime.GetStore().GetPendingNotice().c_str());
    engine::Log::Info("Web page open at " + std::to_string(game->page->GetBackend().GetWidth()) + " x " +
                      std::to_string(game->page->GetBackend().GetHeight()));
    emscripten_set_main_loop_arg(Frame, nullptr, 0, EM_TRUE);  // never returns
    return 0;
}
