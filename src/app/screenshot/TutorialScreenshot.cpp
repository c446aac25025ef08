/*
 * Runs the tutorial without a window and reads back one picture: a script step in play, the pause
 * panel over that step, or the ending. The request is checked first, then two hooks passed to
 * RunTutorial do the work through locals they capture by reference. The opening hook attaches the
 * offscreen video with drawing off, and the per-frame hook waits for the right moment, turns
 * drawing on shortly before it and stores the pixels.
 */
#include "app/screenshot/TutorialScreenshot.h"

#include "app/GameRuntime.h"
#include "app/screenshot/ScreenshotSetup.h"
#include "app/tutorial/TutorialRun.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "platform/video/OffscreenVideo.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutPauseUI.h"

namespace app {

std::optional<engine::RgbaImage> TakeTutorialScreenshot(const GlobalOptions& options,
                                                        const TutorialScreenshotRequest& request, std::string& error) {
    if (!CheckSize(request.width, request.height, error))
        return std::nullopt;
    const bool pause = request.panel == kTutorialPausePanel;
    const bool end = request.panel == kTutorialEndPanel;
    if (!request.panel.empty() && !pause && !end) {
        error = "unknown tutorial panel '" + request.panel + "' (known: " + kTutorialPausePanel + ", " +
                kTutorialEndPanel + ")";
        return std::nullopt;
    }
    const int32_t steps = static_cast<int32_t>(tutorial::GetScript().size());
    // The ending belongs to no single step, so the step number is ignored there. With a script of
    // 5 steps, 0 to 4 pass.
    if (!end && (request.step < 0 || request.step >= steps)) {
        error = "--step takes a step of the script, 0 to " + std::to_string(steps - 1);
        return std::nullopt;
    }
    std::unique_ptr<platform::OffscreenVideo> video =
        platform::OffscreenVideo::Create(request.width, request.height, error);
    if (!video)
        return std::nullopt;

    GameRuntime* runtime = nullptr;
    std::string hookError;
    std::optional<engine::RgbaImage> picture;
    const NodeTutorial* watched = nullptr;  // the step's node, by address, while it is current
    double bornAt = 0.0;
    std::optional<double> settleFrom;  // real time the pause or the ending began to settle
    TutorialRunHooks hooks;
    hooks.onOpen = [&](GameRuntime& opened) {
        runtime = &opened;
        opened.AttachVideo(video->GetBackend());
        opened.GetRenderer()->enabled = false;
        if (!ChooseLanguage(request.language))
            hookError = "unknown language '" + request.language + "'";
    };
    // Returning true ends the run. Once settleFrom is set, later frames take only the settling
    // branch and no longer look at the node.
    hooks.stopAfterFrame = [&](const TutorialManager& manager) {
        if (!hookError.empty())
            return true;
        // Unscaled time, so the settling wait does not depend on the game's time scale, whereas a
        // node's age below counts game time.
        const double now = engine::Time::GetUnscaledTime();
        if (settleFrom) {
            runtime->GetRenderer()->enabled = now - *settleFrom >= kTutorialSettleSeconds - 0.1;
            if (now - *settleFrom < kTutorialSettleSeconds)
                return false;
            picture = video->GetBackend().ReadPixels();
            return true;
        }
        if (end) {
            if (manager.IsFinished())
                settleFrom = now;
            return false;
        }
        const NodeTutorial* node = manager.idNode == request.step ? manager.GetCurrentNode() : nullptr;
        // A different node address restarts the age, so a node that replaces the watched one for
        // the same step gets its full wait again.
        if (node != watched) {
            watched = node;
            bornAt = engine::Time::GetTime();
        }
        if (!node)
            return false;
        const double age = engine::Time::GetTime() - bornAt;
        // Drawing starts 0.05 seconds of game time early, so a drawn frame is there to read when
        // the age is reached.
        runtime->GetRenderer()->enabled = age >= kTutorialCaptureAgeSeconds - 0.05;
        if (age < kTutorialCaptureAgeSeconds)
            return false;
        if (pause) {
            if (TutPauseUI* panel = engine::Engine::Current().FindObjectOfType<TutPauseUI>())
                panel->OnClickPause();
            settleFrom = now;
            return false;
        }
        picture = video->GetBackend().ReadPixels();
        return true;
    };
    TutorialStyle style;
    style.missStep.reset();  // the pictures show each step as it first comes
    style.cutBombOnce = false;
    // Twice the settling time, so the capture falls about halfway through the reading time.
    if (end)
        style.readSeconds = 2.0 * kTutorialSettleSeconds;  // the congratulation stays for the picture
    std::optional<TutorialRunResult> run = RunTutorial(options, style, error, hooks);
    // Checked before the run's own result, because the hook can only stop the run, not give the
    // reason.
    if (!hookError.empty()) {
        error = hookError;
        return std::nullopt;
    }
    if (!run)
        return std::nullopt;
    if (!picture) {
        error = end ? "the tutorial did not reach its end" : "step " + std::to_string(request.step) + " never showed";
        return std::nullopt;
    }
    return picture;
}

}  // namespace app
