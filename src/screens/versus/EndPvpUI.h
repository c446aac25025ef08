#pragma once
#include "play/end/MatchResultPanel.h"
#include "engine/routine/Routine.h"
#include "versus/PlayerPvPInfo.h"

#include <cstdint>
#include <string>

class EnemyManager;
class PlayerPvPUI;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// The result panel of a match, in the play scene: decides the winner (equal points go to the
// opponent), pays the winnings once, reports the result to the league and the play history, shows
// both sides with a crown over the winner and plays the result sound. The PvP panel stays on screen
// and counts the match; the league's (`autoContinue`) adds the round, pays the champion's prize after
// a won last round and returns home after a countdown. A league match pays nothing per match.
class EndPvpUI final : public MatchResultPanel {
public:
    // Scene values.
    EnemyManager* Enemy = nullptr;
    PlayerPvPUI* mainPlayerUI = nullptr;
    PlayerPvPUI* enemyUI = nullptr;
    engine::GameObject* goMainCrown = nullptr;
    engine::GameObject* goEnemyCrown = nullptr;
    bool autoContinue = false;
    engine::ui::Text* txtTimer = nullptr;
    engine::ui::Text* txtRound = nullptr;
    int32_t time = 5;

    PlayerPvPInfo mainPlayer;
    PlayerPvPInfo enemy;

    void Init() override;
    bool CheckNSetWin();
    int32_t CashWinAmount() const;
    bool IsSettled() const { return settled_; }

private:
    int32_t MatchBet() const;
    void ShowupCrown(bool isWin);
    void ShowPictures();
    void SaveDataPVP(bool isWin);
    void SendEventEndMatchChampion(bool isWin);
    void FinishChampionMatch(bool isWin);
    engine::Routine PlayResultSound(bool isWin, double delay);
    engine::Routine LoadScene(bool isWin);

    bool settled_ = false;
};
