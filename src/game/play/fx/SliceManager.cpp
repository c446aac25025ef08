/*
 * Plays a delayed slash sound for created nodes. The start of a song picks the clip name, each
 * node creation starts its own waiting routine, and going home cancels the routines still waiting.
 * Several routines can wait at once, since nodes may come closer together than the delay of about
 * 3.17 seconds. Only the surviving singleton instance subscribes.
 */
#include "play/fx/SliceManager.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/routine/Coroutines.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/EquipmentKinds.h"

void SliceManager::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void SliceManager::OnEnable() {
    if (instance != this)
        return;  // a second copy, on its way out
    using E = GameEventManager;
    E::NodeCreateEvent.AddListener(this, &SliceManager::OnNodeCreate);
    E::PlaySongEvent.AddListener(this, &SliceManager::OnPlaySong);
    E::BackToHomeEvent.AddListener(this, &SliceManager::OnBackToHome);
}

void SliceManager::OnDisable() {
    using E = GameEventManager;
    E::NodeCreateEvent.RemoveListener(this, &SliceManager::OnNodeCreate);
    E::PlaySongEvent.RemoveListener(this, &SliceManager::OnPlaySong);
    E::BackToHomeEvent.RemoveListener(this, &SliceManager::OnBackToHome);
}

bool SliceManager::IsSlashSoundOn() {
    const GameSetting* settings = GameSetting::GetInstance();
    return settings && settings->GetActiveSoundSlash();
}

void SliceManager::OnPlaySong(int32_t /*songId*/) {
    DataManager* data = DataManager::GetInstance();
    const SlashSoundInfo* slash = data ? data->GetSlashFx() : nullptr;
    if (!slash)
        return;  // keeps the sound of the last song
    nameClipCurrent = slash->nameClip;
    acCurrent = engine::SoundLibrary::Get(nameClipCurrent);
}

void SliceManager::OnNodeCreate(int32_t /*idLane*/, int32_t /*index*/) {
    // The setting is read here and again after the wait, so switching the sound off also silences
    // nodes already scheduled.
    if (IsSlashSoundOn())
        engine::StartCoroutine(*this, PlaySlashLater());
}

engine::Routine SliceManager::PlaySlashLater() {
    co_await engine::WaitForSeconds(kSlashDelaySeconds);
    const GameManager* session = GameManager::GetInstance();
    // Combo and clip name are read at play time, not when the node was created. The name is empty
    // until a song has supplied one.
    if (session && session->GetCurrComboCount() > 0 && IsSlashSoundOn() && !nameClipCurrent.empty())
        engine::SoundLibrary::Play(nameClipCurrent);
}

void SliceManager::OnBackToHome() {
    // This object outlives the scene, so waiting sounds would otherwise still come due on the home
    // screen.
    engine::StopAllCoroutines(*this);
}
