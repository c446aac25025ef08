#pragma once
#include "app/CommandLine.h"
#include "app/autoplay/AutoplayFingers.h"
#include "core/GameTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

// What to play: a catalogue song (its id), a chart text with any audio file (a Normal play of an
// ad-hoc song), or an imported audio file at a difficulty (the chart generator's play).
struct AutoplayRequest {
    enum class Kind { CatalogueSong, ChartAndAudio, ImportedFile };
    Kind kind = Kind::CatalogueSong;
    int32_t songId = 0;
    std::filesystem::path chart;
    std::filesystem::path audio;  // the chart's audio or the imported file
    CustomLevel level = CustomLevel::Easy;
    AutoplayStyle style;
    uint64_t seed = 1;  // the patterns' random sequence
};

class GameRuntime;
}  // namespace app
class SongItemInfo;
namespace engine {
class Engine;
class ManualClock;
}  // namespace engine
namespace app {

// What a tool adds to a run: a look at the runtime before the first scene, and a say after every
// frame of the play (and after the song's end) in whether the run goes on.
struct AutoplayHooks {
    // Once the runtime is open, before the first scene loads (attach a renderer, choose a language).
    std::function<void(GameRuntime&)> onOpen;
    // After each frame of the play, with the song's analysis frame then heard; true ends the run at once.
    std::function<bool(int64_t frame)> stopAfterFrame;
    // After each frame once the song has ended; the run goes on while it returns true, for at most
    // kAfterEndLimitSeconds of game time. Without it the run goes on until the result panel has
    // shown for kResultPanelSeconds (the reward item slashed meanwhile, the end bonus paid).
    std::function<bool()> continueAfterEnd;
};

inline constexpr double kAfterEndLimitSeconds = 20.0;
inline constexpr double kResultPanelSeconds = 0.5;
// The play screen's result panel, by its object's name.
inline constexpr const char* kResultPanelObject = "EndGameUI";

// The session's counts once the play was settled.
struct AutoplayResult {
    int32_t points = 0;
    int32_t stars = 0;
    int32_t maxCombo = 0;
    int32_t perfect = 0;
    int32_t great = 0;
    int32_t miss = 0;
    int32_t totalNode = 0;
    double songSeconds = 0.0;  // length of the clip played
    double wallSeconds = 0.0;  // from opening the data folder to the settled play
    bool stoppedEarly = false;  // a hook ended the run before the song did
    int32_t rewardSlashes = 0;  // slashes the end-of-song reward item counted (and the bonus paid)
};

// The id an ad-hoc chart is played under: next to the imported song's reserved id, never a
// catalogue song's. The session keeps its history and best points like any song's.
inline constexpr int32_t kAdHocSongId = 9998;

// Plays the request through the game as it runs (data folder, session, play scene, fingers) on a
// manual clock at 60 frames a second, as fast as the machine allows, and lets the session settle it
// into the data folder. Nullopt with a one-line reason in `error` when it cannot be played.
std::optional<AutoplayResult> RunAutoplay(const GlobalOptions& options, const AutoplayRequest& request,
                                          std::string& error, const AutoplayHooks& hooks = {});

// The catalogue song's audio file in the data folder, fetched from the bucket when it is not there
// (frames pass without game time meanwhile). Nullopt with a one-line reason in `error`.
std::optional<std::filesystem::path> FetchSongFile(const SongItemInfo& song, engine::Engine& engine,
                                                   engine::ManualClock& clock, std::string& error);

}  // namespace app
