#include "app/autoplay/PlayLoop.h"

#include "app/autoplay/AutoplayFingers.h"
#include "app/autoplay/RewardSlasher.h"
#include "chart/NoteController.h"
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WorkClock.h"
#include "library/download/SongDownloadManager.h"
#include "library/import/MusicImporter.h"

#include <chrono>
#include <optional>
#include <thread>

namespace app {
namespace {

// A real-time limit of the wait that depends on another thread: the analysis.
constexpr double kAnalysisLimitSeconds = 300.0;
// Game time past the clip's end by which the song must have ended (the end report comes 1.25 s
// after the last frame; the playback starts a second after the analysis).
constexpr double kEndSlackSeconds = 30.0;

class SongEndWatch final : public engine::Object {
public:
    SongEndWatch() { GameEventManager::SongEndedEvent.AddListener(this, [this] { songEnded = true; }); }
    ~SongEndWatch() override { GameEventManager::SongEndedEvent.RemoveListenersOf(this); }
    bool songEnded = false;
};

}  // namespace

bool PlayLoadingSong(const PlayLoopSetup& setup, PlayLoopOutcome& outcome, std::string& error) {
    engine::Engine& engine = *setup.engine;
    engine::ManualClock& clock = *setup.clock;
    engine::ScriptedFingers& fingers = *setup.fingers;
    const AutoplayHooks& hooks = setup.hooks;
    SongEndWatch watch;

    // The play: fingers before each frame, until the session has heard the end of the song.
    AutoplayFingers player(fingers, setup.style);
    const engine::WorkDeadline analysisDeadline(kAnalysisLimitSeconds);
    std::optional<double> endBy;  // game time, set once the analysis is done
    bool stoppedEarly = false;
    while (!watch.songEnded && !stoppedEarly) {
        NoteController* conductor = NoteController::GetInstance();
        const bool loaded = conductor && conductor->analyser && conductor->analyser->IsLoaded();
        if (!loaded) {
            if (setup.startFailure) {
                if (std::string failure = setup.startFailure(); !failure.empty()) {
                    error = failure;
                    return false;
                }
            }
            // The decode of an imported song and the analysis run on their own threads; the game's
            // time waits for them.
            if (analysisDeadline.HasPassed()) {
                error = "the song's analysis did not finish";
                return false;
            }
            // Meanwhile frames without time pass, so the play is the same however long they take;
            // in between (the hand-over, the loading screen) the game's own time passes.
            // While a song's file decodes (a catalogue song's or an imported one) and while it is
            // analysed no game time passes.
            const SongDownloadManager* downloads = SongDownloadManager::GetInstance();
            const MusicImporter* importer = MusicImporter::GetInstance();
            const bool working = conductor || (downloads && downloads->IsLoadingSong()) ||
                                 (importer && importer->IsLoadingSong());
            if (working)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            engine.StepFrames(clock, 1, working ? 0.0 : kFrameSeconds);
            continue;
        }
        if (!endBy)
            endBy = clock.NowSeconds() + (setup.songSeconds ? setup.songSeconds() : 0.0) + kEndSlackSeconds;
        if (clock.NowSeconds() > *endBy) {
            error = "the song did not end";
            return false;
        }
        const IngameManager* playfield = IngameManager::GetInstance();
        const AnalysisClock* heard = playfield ? playfield->GetAnalysisClock() : nullptr;
        if (const engine::Camera* camera = engine::Camera::GetMain(); camera && heard)
            player.BeforeFrame(heard->GetCurrentFrame(), engine, *camera);
        engine.StepFrames(clock, 1, kFrameSeconds);
        if (hooks.stopAfterFrame && heard)
            stoppedEarly = hooks.stopAfterFrame(heard->GetCurrentFrame());
    }
    fingers.ReleaseAll();
    // After the song the reward item shows and is slashed; the result panel then pays the bonus.
    RewardSlasher slasher(fingers);
    if (watch.songEnded) {
        const double until = clock.NowSeconds() + kAfterEndLimitSeconds;
        std::optional<double> panelSince;
        while (clock.NowSeconds() < until) {
            if (const engine::Camera* camera = engine::Camera::GetMain())
                slasher.BeforeFrame(engine, *camera);
            engine.StepFrames(clock, 1, kFrameSeconds);
            if (hooks.continueAfterEnd) {
                if (!hooks.continueAfterEnd())
                    break;
                continue;
            }
            if (engine::FindGameObject(setup.resultPanel)) {
                if (!panelSince)
                    panelSince = clock.NowSeconds();
                if (clock.NowSeconds() - *panelSince >= kResultPanelSeconds)
                    break;
            }
        }
        fingers.ReleaseAll();
    }
    outcome.stoppedEarly = stoppedEarly;
    // The slashes the reward item counted, which the result panel paid: a slash the item hid in the
    // middle of counts there, though the slasher never finished it.
    const GameManager* session = GameManager::GetInstance();
    outcome.rewardSlashes = session ? session->numberGoldRewardSlice : slasher.GetSlashCount();
    return true;
}

}  // namespace app
