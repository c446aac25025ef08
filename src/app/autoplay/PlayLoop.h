#pragma once
#include "app/autoplay/Autoplay.h"

#include <functional>
#include <string>

namespace engine {
class Engine;
class ManualClock;
class ScriptedFingers;
}  // namespace engine

namespace app {

// How a play ended, as the play loop saw it.
struct PlayLoopOutcome {
    bool stoppedEarly = false;  // a hook ended the run before the song did
    int32_t rewardSlashes = 0;
};

// What the play loop needs besides the engine.
struct PlayLoopSetup {
    engine::Engine* engine = nullptr;
    engine::ManualClock* clock = nullptr;
    engine::ScriptedFingers* fingers = nullptr;
    AutoplayStyle style;
    AutoplayHooks hooks;
    // The object of the result panel the run waits for after the song (shown for kResultPanelSeconds).
    std::string resultPanel = kResultPanelObject;
    // The length of the song being played, asked once its analysis is done.
    std::function<double()> songSeconds;
    // A reason the play will not start after all (the importer's refusal); empty while there is none.
    std::function<std::string()> startFailure;
};

// Plays the song the play scene is loading or playing: frames pass (without game time while the
// analysis runs) until the analysis is done, then scripted fingers cut at 60 frames a second until
// the session hears the song's end; then the reward item is slashed until the result panel has
// shown. False, with a one-line reason in `error`, when the play did not start or did not end.
bool PlayLoadingSong(const PlayLoopSetup& setup, PlayLoopOutcome& outcome, std::string& error);

inline constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace app
