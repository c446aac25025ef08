/*
 * Settles a finished match and then shows it. Init gathers both sides' records, CheckNSetWin
 * decides and pays, the events go out, and only then are crowns, sides and pictures filled in.
 * After that `autoContinue` splits the path: FinishChampionMatch counts the league round and
 * starts the countdown home, while SaveDataPVP records a single match. `settled_` lets this run
 * once per panel object.
 */
#include "versus/EndPvpUI.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "core/ads/AdsManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/routine/Coroutines.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "library/catalogue/DataManager.h"
#include "versus/ChampionLeagueData.h"
#include "versus/NameLibrary.h"
#include "versus/EnemyManager.h"
#include "versus/MatchRules.h"
#include "versus/PlayerPvPUI.h"

using E = GameEventManager;

namespace {

// Null without a session, and callers treat that as no league.
ChampionLeagueData* League() {
    GameManager* session = GameManager::GetInstance();
    return session ? session->ChampionLeagueInfo : nullptr;
}

const char* WinWord(bool isWin) {
    return isWin ? "WIN" : "LOSE";
}

}  // namespace

int32_t EndPvpUI::MatchBet() const {
    // League matches are paid on entry; only the champion's prize is paid.
    if (autoContinue)
        return 0;
    GameManager* session = GameManager::GetInstance();
    return session ? session->Bet : 0;
}

int32_t EndPvpUI::CashWinAmount() const {
    return versus::CashWinAmount(MatchBet());
}

// Needs `mainPlayer` and `enemy` filled in first. Each winning call pays again; paying once per
// match rests on the `settled_` check in Init.
bool EndPvpUI::CheckNSetWin() {
    const bool isWin = versus::DecideMatch(mainPlayer, enemy, MatchBet());
    if (isWin)
        if (GameManager* session = GameManager::GetInstance())
            session->AddGold(CashWinAmount());
    return isWin;
}

void EndPvpUI::Init() {
    // One result per match, however often the panel is shown.
    if (settled_)
        return;
    // Set before any work, so a listener of the events below that calls Init again returns at once
    // instead of paying twice.
    settled_ = true;
    if (GameManager* session = GameManager::GetInstance())
        mainPlayer = session->GetPvpInfo();
    // Without an EnemyManager the match is decided against a default record.
    enemy = Enemy ? Enemy->GetInfo() : PlayerPvPInfo();
    const bool isWin = CheckNSetWin();
    SendEventEndMatchChampion(isWin);
    E::MatchEndEvent.Invoke(isWin);

    GetGameObject().SetActive(true);
    engine::SoundLibrary::Play("ScoreUp");
    engine::StartCoroutine(*this, PlayResultSound(isWin, 2.0));
    ShowupCrown(isWin);
    if (mainPlayerUI)
        mainPlayerUI->Init(mainPlayer);
    if (enemyUI)
        enemyUI->Init(enemy);
    ShowPictures();
    // A league match leaves through the countdown; a single match is only recorded and the panel
    // stays.
    if (autoContinue)
        FinishChampionMatch(isWin);
    else
        SaveDataPVP(isWin);
}

// The records carry no pictures; the sides show the player's avatar and the one the opponent had.
void EndPvpUI::ShowPictures() {
    DataManager* data = DataManager::GetInstance();
    const AvatarItemInfo* avatar = data ? data->GetAvatar() : nullptr;
    if (mainPlayerUI && mainPlayerUI->imgIcon && avatar)
        mainPlayerUI->imgIcon->sprite = avatar->icon;
    if (enemyUI && enemyUI->imgIcon && !NameLibrary::BotIcon.empty())
        enemyUI->imgIcon->sprite = NameLibrary::BotIcon;
}

void EndPvpUI::SendEventEndMatchChampion(bool isWin) {
    ChampionLeagueData* league = League();
    // Init calls this for both kinds of match, so the league's own flag decides whether the event
    // is raised.
    if (!league || !league->IsProcessing())
        return;
    E::ChampionMatchEndEvent.Invoke(isWin);
    engine::Log::Info(std::string("Champion match finish :") + (isWin ? "True" : "False"));
}

void EndPvpUI::ShowupCrown(bool isWin) {
    if (goMainCrown)
        goMainCrown->SetActive(isWin);
    if (goEnemyCrown)
        goEnemyCrown->SetActive(!isWin);
}

void EndPvpUI::SaveDataPVP(bool isWin) {
    // Counts wins and losses alike; WinPvpEvent below is for wins only.
    engine::PlayerPrefs::SetInt(PrefsKey::PVP_TOTAL_MATCH, engine::PlayerPrefs::GetInt(PrefsKey::PVP_TOTAL_MATCH) + 1);
    engine::PlayerPrefs::Save();
    if (isWin)
        E::WinPvpEvent.Invoke();
    GameManager::LogAnalyticsEvent(std::string("PVP_") + WinWord(isWin));
}

void EndPvpUI::FinishChampionMatch(bool isWin) {
    GameManager::LogAnalyticsEvent(std::string("CHAMPION_MATCH_") + WinWord(isWin));
    if (ChampionLeagueData* league = League()) {
        // The round is counted first, so the caption and the last-round test below both read the
        // league after this match.
        league->AddRound();
        if (txtRound)
            txtRound->text = league->RoundName();
        // A lost final pays nothing, and a win in an earlier round only moves the league on.
        if (league->GetLeague().IsLastRound() && isWin) {
            if (GameManager* session = GameManager::GetInstance())
                session->AddGold(league->TotalCashWin());
            // The player's side shows the prize the final just paid.
            mainPlayer.gold = league->TotalCashWin();
            if (mainPlayerUI)
                mainPlayerUI->Init(mainPlayer);
            GameManager::LogAnalyticsEvent("PLAYER_WIN_CHAMPION");
        }
    }
    // Started outside the league check, so the panel returns home even when no league is found.
    engine::StartCoroutine(*this, LoadScene(isWin));
}

engine::Routine EndPvpUI::PlayResultSound(bool isWin, double delay) {
    co_await engine::WaitForSeconds(delay);
    engine::SoundLibrary::Play(isWin ? "winpvp" : "losepvp");
}

// With `time` at 5 the caption shows 5, 4, 3, 2, 1 for a second each, and the scene loads when `i`
// reaches 5. Zero or less loads at once.
engine::Routine EndPvpUI::LoadScene(bool isWin) {
    for (int32_t i = 0;; ++i) {
        if (i >= time) {
            // The interstitial is asked for only after a loss, and before the scene load is
            // requested.
            if (!isWin)
                if (AdsManager* ads = AdsManager::GetInstance())
                    ads->ShowInterstital();
            engine::Engine::Current().GetSceneManager().LoadSceneAsync(kHomeScene);
            co_return;
        }
        if (txtTimer)
            txtTimer->text = std::to_string(time - i);
        co_await engine::WaitForSeconds(1.0);
    }
}
