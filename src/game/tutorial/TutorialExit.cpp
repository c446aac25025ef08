/*
 * Ends the tutorial in a fixed order: mark it as leaving, restore time, clear the flag, then ask
 * for the home scene. The leaving mark is a process-wide variable that outlives the scene, so it
 * stays set until ResetLeaving.
 */
#include "tutorial/TutorialExit.h"

#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace tutorial {
namespace {
bool leaving = false;
}  // namespace

bool IsLeaving() { return leaving; }
void ResetLeaving() { leaving = false; }

void ClearTutorialFlag() {
    // A live session makes the change itself; without one the setting is written straight to the
    // stored preferences and saved.
    if (GameManager* session = GameManager::GetInstance()) {
        session->SetAvailableTutorial(false);
        return;
    }
    engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    engine::PlayerPrefs::Save();
}

void SkipNow() {
    leaving = true;
    engine::Time::SetTimeScale(1.0f);
    ClearTutorialFlag();
    engine::Engine::Current().GetSceneManager().LoadSceneAsync(kHomeScene);
}

void LeaveToHome(const char* eventName) {
    leaving = true;
    engine::Time::SetTimeScale(1.0f);
    ClearTutorialFlag();
    GameManager::LogAnalyticsEvent(eventName);
    if (GameManager* session = GameManager::GetInstance())
        session->LoadAsyncScene(kHomeScene);
    else
        engine::Engine::Current().GetSceneManager().LoadSceneAsync(kHomeScene);
}

}  // namespace tutorial
