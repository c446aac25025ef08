#pragma once
#include "app/CommandLine.h"
#include "app/tutorial/TutorialFingers.h"
#include "tutorial/TutorialManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

class GameRuntime;

// What a tool adds to a tutorial run: a look at the runtime before the first scene, and a say after
// every frame in the tutorial scene in whether the run goes on.
struct TutorialRunHooks {
    std::function<void(GameRuntime&)> onOpen;
    // After each frame in the tutorial scene; true ends the run at once.
    std::function<bool(const TutorialManager&)> stopAfterFrame;
};

struct TutorialRunResult {
    bool offered = false;       // the home screen offered the tutorial, and the pupil took it
    std::vector<TutorialManager::StepRecord> steps;  // every node's end, in order
    bool finished = false;      // the congratulation showed
    bool returnedHome = false;  // the home scene loaded again after it
    bool offeredAgain = false;  // that home visit offered the tutorial once more
    int32_t tutorialFlag = 1;   // the stored flag at the end
    int32_t livesBefore = 0;
    int32_t livesAfter = 0;
    double gameSeconds = 0.0;   // game time in the tutorial scene
    bool stoppedEarly = false;
};

// Limits of a run, in game time: the tutorial, and the home visits around it.
inline constexpr double kTutorialLimitSeconds = 600.0;
inline constexpr double kHomeSettleSeconds = 1.5;

// Opens the data folder as the game does, lets the home screen offer the tutorial and accepts it
// (a folder whose tutorial was done already goes there directly), plays the tutorial with the
// scripted pupil of `style` on a manual clock at 60 frames a second, and follows it home. Nullopt
// with a one-line reason in `error` when the game cannot start or the tutorial does not end.
std::optional<TutorialRunResult> RunTutorial(const GlobalOptions& options, const TutorialStyle& style,
                                             std::string& error, const TutorialRunHooks& hooks = {});

}  // namespace app
