/*
 * Pauses the tutorial through the global time scale: 0 once paused, 1 again on resume or skip. The
 * back button takes the same path as the pause button.
 */
#include "tutorial/TutPauseUI.h"

#include "core/GameEventManager.h"
#include "core/GameTypes.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "tutorial/TutorialExit.h"

void TutPauseUI::Awake() {
    GameEventManager::OnClickBackButtonEvent.AddListener(this, &TutPauseUI::OnClickBack);
}

void TutPauseUI::OnDestroy() {
    GameEventManager::OnClickBackButtonEvent.RemoveListener(this, &TutPauseUI::OnClickBack);
}

void TutPauseUI::OnClickPause() {
    if (tutorial::IsLeaving())
        return;
    engine::SoundLibrary::Play(GetName(EnumSound::wetClick));
    engine::Time::SetTimeScale(0.0f);
    if (goPausePanel)
        goPausePanel->SetActive(true);
}

// A second press while paused pauses again; it does not resume.
void TutPauseUI::OnClickBack() { OnClickPause(); }

void TutPauseUI::OnClickResume() {
    engine::SoundLibrary::Play(GetName(EnumSound::wetClick));
    engine::Time::SetTimeScale(1.0f);
    if (goPausePanel)
        goPausePanel->SetActive(false);
}

void TutPauseUI::OnClickSkip() {
    engine::Time::SetTimeScale(1.0f);
    tutorial::LeaveToHome("SKIP_TUTORIAL");
}

void TutPauseUI::NavigateToMainUI() { OnClickSkip(); }

// Reads the panel's own active flag and not the time scale, so without a panel the answer is false
// even while time is stopped.
bool TutPauseUI::IsPaused() const { return goPausePanel && goPausePanel->IsActiveSelf(); }
