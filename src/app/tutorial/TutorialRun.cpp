/*
 * Plays the tutorial from start-up back to the home screen on a manual clock, frame by frame. The
 * run opens the runtime, enters the tutorial through the offer or directly, then alternates the
 * pupil's BeforeFrame with one engine frame until the scene changes, a hook stops it or the limit
 * passes. Time moves only through StepFrames, so the limits count frames, not real seconds.
 */
#include "app/tutorial/TutorialRun.h"

#include "app/GameRuntime.h"
#include "core/ScreenNames.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/ui/Text.h"
#include "engine/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Camera.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "play/Health.h"
#include "text/StringDictionary.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

std::string ActiveSceneName(engine::Engine& engine) { return engine.GetSceneManager().GetActiveScene().GetName(); }

// The message dialog shows the tutorial offer.
bool IsOfferShown() {
    const AlertUIPanel* dialog = AlertUIPanel::GetInstance();
    return dialog && dialog->IsShown() && dialog->txtContent &&
           dialog->txtContent->text.find(StringDictionary::STRING_060()) != std::string::npos;
}

// Gives 0 also when there is no session or no PlayerLive, so 0 alone does not prove that the lives
// ran out.
int32_t Lives() {
    GameManager* session = GameManager::GetInstance();
    return session && session->PlayerLive ? session->PlayerLive->GetLive() : 0;
}

}  // namespace

std::optional<TutorialRunResult> RunTutorial(const GlobalOptions& options, const TutorialStyle& style,
                                             std::string& error, const TutorialRunHooks& hooks) {
    // The clock and the fingers are declared before the runtime, so they are destroyed after it
    // and outlast its use of them.
    engine::ManualClock clock;
    engine::ScriptedFingers fingers;
    GameRuntime runtime(clock, platform::AudioBackend::Headless);
    if (!runtime.Open(options, error))
        return std::nullopt;
    engine::Engine& engine = runtime.GetEngine();
    engine::TouchInput::Get().SetSource(&fingers);
    if (hooks.onOpen)
        hooks.onOpen(runtime);
    runtime.LoadFirstScene();
    // 1.5 s at 60 frames a second gives the home screen 90 frames to settle and raise its offer.
    engine.StepFrames(clock, static_cast<int>(kHomeSettleSeconds / kFrameSeconds), kFrameSeconds);
    GameManager* session = GameManager::GetInstance();
    if (!session) {
        error = "the game session did not start";
        return std::nullopt;
    }

    TutorialRunResult result;
    TutorialFingers pupil(fingers, style);
    result.offered = IsOfferShown();
    if (result.offered) {
        engine::GameObject* dialog = engine::FindGameObject("AlertUIPanel");
        if (!dialog || !pupil.TapOk(*dialog)) {
            error = "the tutorial offer has no OK button to press";
            return std::nullopt;
        }
        // TapOk has already pressed, so one frame sees the finger down before Step lifts it. The
        // release is there for the first frame of the next loop.
        while (pupil.IsBusy()) {
            engine.StepFrames(clock, 1, kFrameSeconds);
            pupil.Step();
        }
    } else {
        session->LoadAsyncScene(kTutorialScene);
    }
    result.livesBefore = Lives();

    // Into the tutorial scene (the loading popup waits first).
    const double start = clock.NowSeconds();
    while (ActiveSceneName(engine) != kTutorialScene) {
        if (clock.NowSeconds() - start > 30.0) {
            error = "the tutorial scene did not load";
            return std::nullopt;
        }
        engine.StepFrames(clock, 1, kFrameSeconds);
    }

    const double tutorialStart = clock.NowSeconds();
    while (ActiveSceneName(engine) == kTutorialScene) {
        if (clock.NowSeconds() - tutorialStart > kTutorialLimitSeconds) {
            error = "the tutorial did not end";
            return std::nullopt;
        }
        const TutorialManager* manager = engine.FindObjectOfType<TutorialManager>();
        const engine::Camera* camera = engine::Camera::GetMain();
        if (manager && camera)
            pupil.BeforeFrame(*manager, *camera, engine::Time::GetTime());
        engine.StepFrames(clock, 1, kFrameSeconds);
        // Looked up again because the frame may have left the scene and destroyed the manager.
        // Copying the results each frame keeps the last state seen before that.
        if (manager = engine.FindObjectOfType<TutorialManager>(); manager) {
            result.steps = manager->GetHistory();
            result.finished = manager->IsFinished();
            if (hooks.stopAfterFrame && hooks.stopAfterFrame(*manager)) {
                result.stoppedEarly = true;
                break;
            }
        }
    }
    result.gameSeconds = clock.NowSeconds() - tutorialStart;
    result.livesAfter = Lives();
    // An early stop leaves the scene as the hook saw it, so returnedHome and offeredAgain keep
    // their false.
    if (!result.stoppedEarly) {
        fingers.ReleaseAll();
        engine.StepFrames(clock, static_cast<int>(kHomeSettleSeconds / kFrameSeconds), kFrameSeconds);
        result.returnedHome = ActiveSceneName(engine) == kHomeScene;
        result.offeredAgain = IsOfferShown();
    }
    // A 1 here can also mean that no flag was ever stored.
    result.tutorialFlag = engine::PlayerPrefs::GetInt(PrefsKey::ENABLE_TUTORIAL, 1);
    return result;
}

}  // namespace app
