#pragma once
#include "core/ScreenNames.h"
#include "core/screens/PanelCore.h"
#include "engine/routine/Routine.h"

class MainBoardUI;

// The Champion League popup ("ChampionsLeagueUIPnl"): shown with no league in progress it starts
// one for the standard stake and builds the board; shown during a league it brings the board up to
// date and leads on to the next match. The home screen's battle music plays while it shows.
class ChampionLeagueUIPanel final : public PanelCore {
public:
    static constexpr const char* kPanelName = panel::kLeague;

    MainBoardUI* MainBoard = nullptr;

    void GoMainBoard();
    void OnSaveNameSuccess() { GoMainBoard(); }
    // Asks "Are You Sure ?"; yes ends the league (the stake and lives are not returned).
    void OnClickQuit();
    void FinishCL();
    static bool CheckNameChangeAvaiable();
    // The back key asks before leaving, as the quit button does.
    void OnBackKey() override { OnClickQuit(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OpenWhenShown();
};
