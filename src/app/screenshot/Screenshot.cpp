#include "app/screenshot/Screenshot.h"

#include "app/GameRuntime.h"
#include "app/screenshot/ScreenshotSetup.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "core/screens/ManagerUI.h"
#include "engine/time/Clock.h"
#include "library/import/browser/FileBrowserUI.h"
#include "library/songlist/MusicListUI.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "platform/video/OffscreenVideo.h"

namespace app {
namespace {

// Rendering starts a few game frames before the wanted one (two game frames pass per analysis
// frame), so the capture shows a frame drawn after the last update, and a long song is not drawn
// all the way through.
constexpr int64_t kRenderLeadFrames = 2;

// The text table names its columns by language, except Arabic's, which it calls "ara".
std::string ToLanguageColumn(const std::string& name) {
    return name == "Arabic" || name == "arabic" ? "ara" : name;
}

}  // namespace

// Both limits are inclusive. It runs first, so a bad size is refused before any video target or
// game is created.
bool CheckSize(int width, int height, std::string& error) {
    if (width < 64 || height < 64 || width > 7680 || height > 4320) {
        error = "the picture size must lie between 64 x 64 and 7680 x 4320";
        return false;
    }
    return true;
}

// The language asked for, as the player's own choice (the first run's pick from the locale keeps
// off it); false when the text table has no such language.
bool ChooseLanguage(const std::string& language) {
    // No language asked for counts as success and leaves the current one in place.
    if (language.empty())
        return true;
    engine::PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 0);
    return engine::Localization::GetInstance().SetCurrentLanguage(ToLanguageColumn(language));
}

namespace {

// Full-screen panels of the home interface; every other name is a popup over the home panel.
bool IsFullScreenPanel(const std::string& name) {
    return name == ManagerUI::kHomePanel || name == panel::kMusicList;
}

}  // namespace

std::optional<engine::RgbaImage> TakeHomeScreenshot(const GlobalOptions& options,
                                                    const HomeScreenshotRequest& request, std::string& error) {
    if (!CheckSize(request.width, request.height, error))
        return std::nullopt;
    std::unique_ptr<platform::OffscreenVideo> video =
        platform::OffscreenVideo::Create(request.width, request.height, error);
    if (!video)
        return std::nullopt;
    engine::ManualClock clock;
    GameRuntime runtime(clock, platform::AudioBackend::Headless);
    if (!runtime.Open(options, error))
        return std::nullopt;
    runtime.AttachVideo(video->GetBackend());
    runtime.GetRenderer()->enabled = false;
    if (request.returningPlayer)
        engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    if (!ChooseLanguage(request.language)) {
        error = "unknown language '" + request.language + "'";
        return std::nullopt;
    }
    engine::Engine& engine = runtime.GetEngine();
    const int settleFrames = static_cast<int>(kHomeSettleSeconds * 60.0);
    // Laid out for the picture from the start, not only in the one frame drawn, so what a layout
    // reads of the screen (its height, the touch target in canvas units) is the picture's.
    engine::ui::UiSystem& fingers = engine::ui::UiSystem::Get();
    fingers.SetScreenSize({static_cast<float>(request.width), static_cast<float>(request.height)});
    if (request.fingers)
        fingers.SetMinTouchTarget(engine::ui::UiSystem::kFingerTargetSize);
    runtime.LoadFirstScene();
    engine.StepFrames(clock, settleFrames, 1.0 / 60.0);

    ManagerUI* ui = ManagerUI::GetInstance();
    if (!ui) {
        error = "the home interface did not start";
        return std::nullopt;
    }
    if (!request.panel.empty() && request.panel != ManagerUI::kHomePanel) {
        if (!ui->HasPanel(request.panel)) {
            error = "the home interface has no panel '" + request.panel + "'";
            return std::nullopt;
        }
        if (IsFullScreenPanel(request.panel))
            ui->PushPanel(request.panel);
        else if (request.panel == panel::kFileBrowser)
            AccessBrowser(nullptr);  // the browser as the own-music list opens it, a pick waiting
        else
            ui->PushPopupPanel(request.panel);
    }
    engine.StepFrames(clock, 2, 1.0 / 60.0);
    if (request.tab) {
        MusicListUI* list = engine.FindObjectOfType<MusicListUI>();
        if (!list) {
            error = "--tab needs the song list (--panel MusicListUIPnl)";
            return std::nullopt;
        }
        list->SelectTab(*request.tab);
    }
    engine.StepFrames(clock, settleFrames, 1.0 / 60.0);
    runtime.GetRenderer()->enabled = true;
    engine.StepFrames(clock, 1, 1.0 / 60.0);
    return video->GetBackend().ReadPixels();
}

std::optional<engine::RgbaImage> TakeScreenshot(const GlobalOptions& options, const ScreenshotRequest& request,
                                                std::string& error) {
    if (!CheckSize(request.width, request.height, error))
        return std::nullopt;
    const bool endPanel = request.panel == kEndGamePanel;
    if (!request.panel.empty() && !endPanel) {
        error = "unknown panel '" + request.panel + "' (known: " + kEndGamePanel + ")";
        return std::nullopt;
    }
    std::unique_ptr<platform::OffscreenVideo> video =
        platform::OffscreenVideo::Create(request.width, request.height, error);
    if (!video)
        return std::nullopt;

    // The hooks capture these locals by reference, so they must outlive RunAutoplay. `runtime` is
    // set by onOpen and used only inside the hooks.
    GameRuntime* runtime = nullptr;
    std::optional<engine::RgbaImage> picture;
    // onOpen returns nothing, so its failure is kept here and reported after the run.
    std::string hookError;
    std::optional<double> shownAt;  // when the result panel first showed (real time)
    AutoplayHooks hooks;
    hooks.onOpen = [&](GameRuntime& opened) {
        runtime = &opened;
        opened.AttachVideo(video->GetBackend());
        opened.GetRenderer()->enabled = false;
        if (request.returningPlayer)
            engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
        if (!request.language.empty()) {
            if (!engine::Localization::GetInstance().SetCurrentLanguage(ToLanguageColumn(request.language)))
                hookError = "unknown language '" + request.language + "'";
            // A language chosen by the player: the first run's pick from the system locale keeps off it.
            engine::PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 0);
        }
    };
    if (!endPanel) {
        hooks.stopAfterFrame = [&](int64_t frame) {
            if (!hookError.empty())
                return true;
            // For frame 100, drawing is switched on from frame 98 and the pixels are read at 100.
            runtime->GetRenderer()->enabled = frame >= request.frame - kRenderLeadFrames;
            if (frame < request.frame)
                return false;
            picture = video->GetBackend().ReadPixels();
            if (request.onCapture)
                request.onCapture();
            return true;
        };
    } else {
        // True means keep running here, the opposite of stopAfterFrame, where true ends the run.
        hooks.continueAfterEnd = [&]() {
            engine::GameObject* panel = engine::FindGameObject(kEndGamePanelObject);
            if (!panel)
                return true;
            // Unscaled time keeps the wait the same even if the game slows or stops its own time.
            const double now = engine::Time::GetUnscaledTime();
            if (!shownAt)
                shownAt = now;
            // Drawing starts 0.1 s before the panel has settled, so a fresh picture is ready when
            // the wait ends.
            runtime->GetRenderer()->enabled = now - *shownAt >= kPanelSettleSeconds - 0.1;
            if (now - *shownAt < kPanelSettleSeconds)
                return true;
            picture = video->GetBackend().ReadPixels();
            if (request.onCapture)
                request.onCapture();
            return false;
        };
    }

    std::optional<AutoplayResult> played = RunAutoplay(options, request.play, error, hooks);
    // A hook's error takes the place of whatever RunAutoplay reported, since it came first.
    if (!hookError.empty()) {
        error = hookError;
        return std::nullopt;
    }
    if (!played)
        return std::nullopt;
    // The run itself succeeded but ended before the capture, so the message depends on which
    // moment was awaited.
    if (!picture) {
        error = endPanel ? "the result panel did not show after the song"
                         : "the song ended before frame " + std::to_string(request.frame);
        return std::nullopt;
    }
    return picture;
}

}  // namespace app
