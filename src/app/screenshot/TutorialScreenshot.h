#pragma once
#include "app/CommandLine.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// One frame of the tutorial, rendered headless: step `step` of the script with its node in flight
// (3.35 s after it was made: sliceable, its ring and hints showing; the guided step stopped with
// its first line), the pause panel over that moment, or the congratulation at the end. The scripted
// pupil of `tarvelle tutorial --autoplay` plays up to it.
struct TutorialScreenshotRequest {
    int32_t step = 0;
    std::string panel;  // empty, kTutorialPausePanel or kTutorialEndPanel
    std::string language;
    int width = 1280;
    int height = 720;
};

inline constexpr const char* kTutorialPausePanel = "Pause";
inline constexpr const char* kTutorialEndPanel = "End";
// The node's age at the capture, and how long the pause panel or the ending is left to settle.
inline constexpr double kTutorialCaptureAgeSeconds = 3.35;
inline constexpr double kTutorialSettleSeconds = 0.6;

std::optional<engine::RgbaImage> TakeTutorialScreenshot(const GlobalOptions& options,
                                                        const TutorialScreenshotRequest& request, std::string& error);

}  // namespace app
