#include "app/screenshot/Screenshot.h"

#include "app/GameRuntime.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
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

std::optional<engine::RgbaImage> TakeScreenshot(const GlobalOptions& options, const ScreenshotRequest& request,
                                                std::string& error) {
    if (request.width < 64 || request.height < 64 || request.width > 7680 || request.height > 4320) {
        error = "the picture size must lie between 64 x 64 and 7680 x 4320";
        return std::nullopt;
    }
    const bool endPanel = request.panel == kEndGamePanel;
    if (!request.panel.empty() && !endPanel) {
        error = "unknown panel '" + request.panel + "' (known: " + kEndGamePanel + ")";
        return std::nullopt;
    }
    std::unique_ptr<platform::OffscreenVideo> video =
        platform::OffscreenVideo::Create(request.width, request.height, error);
    if (!video)
        return std::nullopt;

    GameRuntime* runtime = nullptr;
    std::optional<engine::RgbaImage> picture;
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
            runtime->GetRenderer()->enabled = frame >= request.frame - kRenderLeadFrames;
            if (frame < request.frame)
                return false;
            picture = video->GetBackend().ReadPixels();
            if (request.onCapture)
                request.onCapture();
            return true;
        };
    } else {
        hooks.continueAfterEnd = [&]() {
            engine::GameObject* panel = engine::FindGameObject(kEndGamePanelObject);
            if (!panel)
                return true;
            const double now = engine::Time::GetUnscaledTime();
            if (!shownAt)
                shownAt = now;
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
    if (!hookError.empty()) {
        error = hookError;
        return std::nullopt;
    }
    if (!played)
        return std::nullopt;
    if (!picture) {
        error = endPanel ? "the result panel did not show after the song"
                         : "the song ended before frame " + std::to_string(request.frame);
        return std::nullopt;
    }
    return picture;
}

}  // namespace app
