/*
 * Forwards sound names to the sound library and stops all sounds at the end of a song that is not
 * endless. Only the instance that won the singleton claim listens for that end.
 */
#include "play/fx/SoundManager.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "engine/audio/SoundLibrary.h"

void SoundManager::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void SoundManager::OnEnable() {
    if (instance != this)
        return;  // a second copy, on its way out
    GameEventManager::SongEndedEvent.AddListener(this, &SoundManager::OnSongEnd);
}

void SoundManager::OnDisable() {
    GameEventManager::SongEndedEvent.RemoveListener(this, &SoundManager::OnSongEnd);
}

void SoundManager::OnPlaySound(std::string_view name) {
    engine::SoundLibrary::Play(name);
}

void SoundManager::OnClick() {
    engine::SoundLibrary::Play(GetName(EnumSound::wetClick));
}

void SoundManager::OnSongEnd() {
    const GameManager* session = GameManager::GetInstance();
    // Without a session the play counts as not endless, so the sounds are stopped.
    if (session && session->IsEndless)
        return;
    engine::SoundLibrary::StopAll();
}
