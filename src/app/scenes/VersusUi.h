#pragma once
#include "app/scenes/HomeUi.h"

class GameUI;
class ManagerUI;

// Builders of the versus screens: the PvP and league popups of the home interface (see HomeUi.h),
// and, in the play scene, the opponent display and the two match result panels.
namespace app {

// "PvpUIPnl": the opponent search and the stake.
void BuildPvpPanel(const HomeUiLayers& layers);
// "ChampionsLeagueUIPnl": the bracket board, the match-up popup and the winner popup.
void BuildLeaguePanel(const HomeUiLayers& layers);
// The registry reopens the league popup on every load of the home scene while a league is in progress.
void ConnectLeague(ManagerUI& manager);
// The opponent display under the HUD's top-left block, and the PvP and league result panels
// (GameUI's goEndPvp and goEndChampion), on the HUD canvas.
void BuildVersusPlay(GameUI& hud, engine::GameObject* canvas);

}  // namespace app
