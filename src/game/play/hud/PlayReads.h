#pragma once
#include "core/GameTypes.h"

#include <cstdint>
#include <string>

class GameManager;

// What the play screens read from the session, with the answers they take when no session exists.
namespace hud {

GameManager* GetSession();
ModePlay GetPlayMode();                  // Normal without a session
int32_t GetPlayStarRating();             // 0 without a session or a star counter
bool IsTimeStoppingMode(ModePlay mode);  // pausing stops the game (not in matches against an opponent)

// The interface click ("wetClick").
void PlayClick();

}  // namespace hud
