#pragma once
#include "engine/routine/RoutineOwner.h"

#include <cstdint>

class AlertInGame;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The revive panel: the game stops while the player decides, for `time` seconds of real time,
// between a video revive (when a video is ready) and a cash revive; no choice, a skipped video or
// too little cash ends in the game-over panel. A revive counts `timeToRevive` down over `time`
// seconds, then the song goes on. `countRevive` revives are allowed in a play.
class ReviveUI final : public engine::RoutineOwner {
public:
    int32_t time = 5;
    engine::ui::Text* txtCounter = nullptr;
    engine::GameObject* goGameOverPnl = nullptr;
    engine::ui::Button* btnReviveVid = nullptr;
    engine::ui::Button* btnReviveCash = nullptr;
    engine::ui::Text* txtCounterRevive = nullptr;
    int32_t timeToRevive = 3;
    engine::GameObject* goMain = nullptr;
    AlertInGame* alertInGame = nullptr;
    int32_t cashPrice = 100;
    int32_t countRevive = 1;
    bool isRevive = false;     // the cash revive was chosen
    bool isViewVideo = false;  // the video revive was chosen

    void OnClickVideoRevive();
    void OnclickCashRevive();

protected:
    void OnEnable() override;

private:
    void ShowGameOver();
    void StartRevive();
    engine::Routine DecisionCountdown();
    engine::Routine ReviveCountdown();
};
