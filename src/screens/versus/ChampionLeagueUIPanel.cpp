/*
 * Opens the league board one frame after the panel is enabled and decides there whether to resume
 * or start. With a league in progress the board's OnReturn takes over; otherwise the board is
 * cleared and GoMainBoard starts a league. The league's processing flag carries that choice from
 * one showing to the next: GoMainBoard sets it and FinishCL clears it.
 */
#include "versus/ChampionLeagueUIPanel.h"

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Coroutines.h"
#include "text/StringDictionary.h"
#include "versus/ChampionLeagueData.h"
#include "versus/MainBoardUI.h"
#include "versus/MatchRules.h"

using E = GameEventManager;

void ChampionLeagueUIPanel::OnEnable() {
    E::BGMusicPVP.Invoke(true);
    // The board is a child, switched on after the panel's own OnEnable; it is driven once it is.
    engine::StartCoroutine(*this, OpenWhenShown());
}

engine::Routine ChampionLeagueUIPanel::OpenWhenShown() {
    co_await engine::NextFrame();
    ChampionLeagueData* league = ChampionLeagueData::GetInstance();
    if (league && league->IsProcessing()) {
        if (MainBoard)
            MainBoard->OnReturn();
        co_return;
    }
    if (MainBoard)
        MainBoard->ClearData();
    GoMainBoard();
}

void ChampionLeagueUIPanel::OnDisable() {
    E::BGMusicPVP.Invoke(false);
}

void ChampionLeagueUIPanel::GoMainBoard() {
    ChampionLeagueData* league = ChampionLeagueData::GetInstance();
    // A running league makes this a no-op, so a repeated call, such as from OnSaveNameSuccess,
    // can't start another one over it.
    if (!league || league->IsProcessing())
        return;
    // Has to come before the board's Init, which reads the player's slot and the entrants from the
    // league.
    league->StartChampionLeague(versus::kStandardBet);
    if (MainBoard)
        MainBoard->Init();
    league->SetProcessing(true);
}

void ChampionLeagueUIPanel::OnClickQuit() {
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    if (!alert)
        return;
    alert->ShowText(StringDictionary::STRING_114(),
                    [this](bool yes) {
                        if (!yes)
                            return;
                        E::ChampionFinishEvent.Invoke();
                        Hide();
                    },
                    true, "white");
}

void ChampionLeagueUIPanel::FinishCL() {
    Hide();
    if (ChampionLeagueData* league = ChampionLeagueData::GetInstance())
        league->SetProcessing(false);
}

// True only while the stored CHANGE_NAME value is 0.
bool ChampionLeagueUIPanel::CheckNameChangeAvaiable() {
    return engine::PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME) == 0;
}
