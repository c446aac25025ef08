#include "core/screens/CalibrationOffer.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ScreenNames.h"
#include "core/TimingOffsets.h"
#include "core/screens/ScreenTexts.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "library/songlist/ScreenActions.h"

void CalibrationOffer::Awake() {
    GameEventManager::PlaySongEvent.AddListener(this, &CalibrationOffer::OnPlaySong);
}

void CalibrationOffer::OnDestroy() {
    GameEventManager::PlaySongEvent.RemoveListener(this, &CalibrationOffer::OnPlaySong);
}

void CalibrationOffer::OnPlaySong(const int32_t& /*songId*/) {
    // A watched play stores nothing, the offer's mark included; the player's own first play asks.
    if (const GameManager* session = GameManager::GetInstance(); session && session->IsWatching())
        return;
    if (timing_offsets::TakeCalibrationOffer(engine::Audio::GetOutputName()))
        pending_ = true;
}

void CalibrationOffer::Update() {
    if (!pending_)
        return;
    // Asked once the play is over and the home screen shows again, not over the play's start.
    const bool home = engine::Engine::Current().GetSceneManager().GetActiveScene().GetName() == kHomeScene;
    if (!home) {
        awayFromHome_ = true;
        return;
    }
    if (!awayFromHome_)
        return;
    pending_ = awayFromHome_ = false;
    songlist::Confirm(GetScreenText(ScreenText::CalibrationOffer),
                      [] { songlist::OpenPopup(panel::kCalibration); });
}
