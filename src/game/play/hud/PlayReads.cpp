/*
 * Looks the session up afresh on each call and keeps no pointer to it, so a change of session
 * shows at the next read; the star counter is checked as well before it is asked.
 */
#include "play/hud/PlayReads.h"

#include "core/GameManager.h"
#include "engine/audio/SoundLibrary.h"

namespace hud {

GameManager* GetSession() {
    return GameManager::GetInstance();
}

ModePlay GetPlayMode() {
    GameManager* session = GetSession();
    return session ? session->gameType : ModePlay::Normal;
}

int32_t GetPlayStarRating() {
    GameManager* session = GetSession();
    return session && session->starHandle ? session->starHandle->GetStarCount() : 0;
}

bool IsTimeStoppingMode(ModePlay mode) {
    return mode != ModePlay::PvP && mode != ModePlay::Champion;
}

void PlayClick() {
    engine::SoundLibrary::Play(GetName(EnumSound::wetClick));
}

}  // namespace hud
