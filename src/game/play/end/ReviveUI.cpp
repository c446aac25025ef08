/*
 * Holds the play stopped while a revive is offered. OnEnable freezes game time and the song and
 * starts DecisionCountdown; a button then leads through StartRevive to ReviveCountdown, which
 * spends one revive, restarts time and the song and hides the panel. Both countdowns wait in real
 * time because the time scale is 0 while they run.
 */
#include "play/end/ReviveUI.h"

#include "chart/NoteController.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/end/EndRules.h"
#include "play/hud/AlertInGame.h"
#include "play/hud/PlayReads.h"
#include "text/StringDictionary.h"

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
template <typename T>
void SetShown(T* component, bool shown) {
    if (component)
        component->GetGameObject().SetActive(shown);
}
}  // namespace

void ReviveUI::OnEnable() {
    // Each showing is a fresh decision: an earlier revive's choice does not carry over.
    isRevive = false;
    isViewVideo = false;
    SetShown(txtCounterRevive, false);
    SetShown(goMain, true);
    engine::Time::SetTimeScale(0.0f);
    if (NoteController* conductor = NoteController::GetInstance())
        conductor->PauseSong();
    // With no revives left the game-over panel opens at once and no countdown starts; time and the
    // song stay stopped.
    if (countRevive <= 0) {
        ShowGameOver();
        return;
    }
    AdsManager* ads = AdsManager::GetInstance();
    // Exactly one way to revive is offered: video when one is ready, otherwise cash, also when
    // there is no AdsManager.
    const bool video = ads && ads->CheckVideoReward();
    SetShown(btnReviveVid, video);
    SetShown(btnReviveCash, !video);
    StartCoroutine(DecisionCountdown());
}

engine::Routine ReviveUI::DecisionCountdown() {
    for (int32_t count : endgame::GetDecisionCounts(time)) {
        if (txtCounter)
            txtCounter->text = std::to_string(count);
        // A count of 0 is not waited on, so the check below follows it at once.
        if (count > 0)
            co_await engine::WaitForSecondsRealtime(1.0);
    }
    // A press does not end this routine, it only sets a flag. Without this check the countdown
    // would open the game-over panel over a revive already chosen.
    if (!isRevive && !isViewVideo)
        ShowGameOver();
}

void ReviveUI::OnClickVideoRevive() {
    AdsManager* ads = AdsManager::GetInstance();
    // Both listeners are in place before the video is requested, so a result raised during that
    // call still reaches them.
    GameEventManager::OnRewardVideoSuccessEvent.SetSoleListener(this, &ReviveUI::StartRevive);
    GameEventManager::OnRewardVideoSkippedEvent.SetSoleListener(this, &ReviveUI::ShowGameOver);
    isViewVideo = true;
    if (ads)
        ads->ShowVideoReward();
}

void ReviveUI::OnclickCashRevive() {
    isRevive = true;
    GameManager* session = hud::GetSession();
    // With a price of 100, a player holding exactly 100 can revive, while one holding 99 goes on
    // to the alert.
    if (session && session->GetCurrGold() >= cashPrice) {
        session->AddGold(-cashPrice);
        StartRevive();
        return;
    }
    if (!alertInGame) {
        ShowGameOver();
        return;
    }
    // The alert may answer after this panel is gone, so the callback checks the handle before it
    // touches the panel. The answer itself is ignored: either one ends in game over.
    alertInGame->ShowText(
        StringDictionary::STRING_107() + std::to_string(cashPrice),
        [this, life = GetHandle()](bool) {
            if (life.IsAlive())
                ShowGameOver();
        },
        false);
}

void ReviveUI::ShowGameOver() {
    SetShown(goGameOverPnl, true);
}

void ReviveUI::StartRevive() {
    StartCoroutine(ReviveCountdown());
}

engine::Routine ReviveUI::ReviveCountdown() {
    SetShown(goMain, false);
    SetShown(txtCounterRevive, true);
    for (int32_t count : endgame::GetReviveCounts(timeToRevive, time)) {
        if (txtCounterRevive)
            txtCounterRevive->text = std::to_string(count);
        co_await engine::WaitForSecondsRealtime(1.0);
    }
    // Spent only once the countdown has run out. Starting from 1 it drops to 0, so the next
    // showing goes straight to game over.
    --countRevive;
    engine::Time::SetTimeScale(1.0f);
    if (NoteController* conductor = NoteController::GetInstance())
        conductor->UnPauseSong();
    GetGameObject().SetActive(false);
}
