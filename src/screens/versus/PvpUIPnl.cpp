/*
 * Takes the player from opening the panel to the start of a PvP match. Enabling it starts a
 * coroutine that sets the stake and hands the opponent search a callback; that callback picks the
 * song, waits a second and starts the match. The stake travels through the session's Bet rather
 * than through the callback, so it has to be set before the search begins.
 */
#include "versus/PvpUIPnl.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/screens/ManagerUI.h"
#include "engine/Log.h"
#include "engine/routine/Coroutines.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"
#include "versus/FindOpponentUI.h"
#include "versus/MatchRules.h"
#include "versus/MatchStart.h"

void PvpUIPnl::OnEnable() {
    PanelCore::OnEnable();
    // The panel's children are switched on after its own OnEnable; the search starts once they are.
    engine::StartCoroutine(*this, SelectWhenShown());
}

engine::Routine PvpUIPnl::SelectWhenShown() {
    co_await engine::NextFrame();
    OnSelectPvp(versus::kStandardBet);
}

void PvpUIPnl::OnSelectPvp(int32_t cash) {
    if (GameManager* session = GameManager::GetInstance())
        session->Bet = cash;
    if (txtBet)
        txtBet->text = GameExtend::ToMoney(cash);
    // The match hangs on this callback: GoPvp runs when the search calls it, and the captured
    // panel must still exist then.
    if (findOpponentUI)
        findOpponentUI->Init([this] { GoPvp(); });
}

const SongItemInfo* PvpUIPnl::ChooseSong() const {
    DataManager* data = DataManager::GetInstance();
    if (!data)
        return nullptr;
    if (songOverride) {
        for (const SongItemInfo& song : data->GetGameData().ListSong)
            if (song.id == *songOverride)
                return &song;
        // An override id that is not in the catalogue gives no song instead of falling back to a
        // random one, so GoPvp reports it.
        return nullptr;
    }
    return data->GetRandomSongPvp();
}

void PvpUIPnl::GoPvp() {
    GameManager* session = GameManager::GetInstance();
    const SongItemInfo* song = ChooseSong();
    if (!session || !song) {
        // Nothing to play on: no stake or life is taken for a match that cannot start.
        engine::Log::Error("No song for a PvP match");
        if (session && session->showAlert)
            session->showAlert("", StringDictionary::STRING_113(), "white", nullptr);
        Hide();
        return;
    }
    GameEventManager::OnClickPlay.Invoke();
    // The coroutine keeps the bare song pointer across the wait, so the catalogue entry must stay
    // in place for that second.
    engine::StartCoroutine(*this, StartAfter(1.0, song));
}

engine::Routine PvpUIPnl::StartAfter(double seconds, const SongItemInfo* song) {
    co_await engine::WaitForSeconds(seconds);
    GameManager* session = GameManager::GetInstance();
    // The session takes the bet and the life as the play starts, once the song's audio is ready.
    versus::StartMatch(ModePlay::PvP, *song, {1, session ? session->Bet : versus::kStandardBet}, *this);
    if (findOpponentUI)
        findOpponentUI->GetGameObject().SetActive(false);
    Hide();
}

bool PvpUIPnl::CheckCash(int32_t cash) {
    GameManager* session = GameManager::GetInstance();
    // Holding exactly the stake is enough: 100 gold passes a check for 100. Without a session the
    // answer is false.
    return session && session->GetCurrGold() >= cash;
}

bool PvpUIPnl::CheckNameChangeAvaiable() {
    return engine::PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME) == 0;
}
