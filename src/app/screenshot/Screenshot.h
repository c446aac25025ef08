#pragma once
#include "app/CommandLine.h"
#include "app/autoplay/Autoplay.h"
#include "engine/render/RenderBackend.h"

#include <functional>
#include <optional>
#include <string>

namespace app {

// One frame of the game, rendered headless with the software renderer.
struct ScreenshotRequest {
    AutoplayRequest play;      // what plays up to the frame (autoplay's fingers cut the nodes)
    int64_t frame = 300;       // the song's analysis frame to show (30 a second)
    std::string panel;         // empty: the play at `frame`; "EndGame": the result panel after the song
    std::string language;      // empty: the data folder's own
    int width = 1280;
    int height = 720;
    // A player who has been here before: the first-run offer of the tutorial stays away, so the
    // picture shows the play. For scratch data folders; it is stored in the data folder.
    bool returningPlayer = false;
    // Called in the captured frame while its scene is alive (tests read where things are drawn).
    std::function<void()> onCapture;
};

// The panel names the request may give, and the object each waits for.
inline constexpr const char* kEndGamePanel = "EndGame";
inline constexpr const char* kEndGamePanelObject = kResultPanelObject;
// Game time the result panel is left to settle (its entrance animations) before the capture.
inline constexpr double kPanelSettleSeconds = 4.0;

// One screen of the home interface, rendered headless: the home panel, or the panel or popup named
// (as the interface's navigation names them: "MusicListUIPnl", "FileBrowserUIPnl", "MoreLifeUIPnl",
// ...), the song list on tab `tab` when given.
struct HomeScreenshotRequest {
    std::string panel;  // empty: the home panel
    std::optional<int32_t> tab;
    std::string language;
    int width = 1280;
    int height = 720;
    bool returningPlayer = false;  // as ScreenshotRequest::returningPlayer
    bool fingers = false;  // the browser's minimum touch target, as on a phone (UiSystem::kFingerTargetSize)
};

// Game time the home interface is given to settle after it opens and after the panel is asked for.
inline constexpr double kHomeSettleSeconds = 1.5;

std::optional<engine::RgbaImage> TakeHomeScreenshot(const GlobalOptions& options,
                                                    const HomeScreenshotRequest& request, std::string& error);

// Plays the request through the game and captures the frame. Nullopt with a one-line reason in
// `error` when the song cannot be played, the frame is never reached or the panel never shows.
std::optional<engine::RgbaImage> TakeScreenshot(const GlobalOptions& options, const ScreenshotRequest& request,
                                                std::string& error);

}  // namespace app
