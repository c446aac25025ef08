#pragma once
#include "engine/routine/RoutineOwner.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class ChampionShowEnemy;
class ChampionUI;
class ShowupWinnerCL;
namespace engine {
class GameObject;
}

// The league's bracket board: eight entrant views in the first column, revealed one after another
// as if players were joining; the match-up popup before each of the player's matches; the match
// started in the play scene; on the way back the winners advance, and after a won final the winner
// popup. Timings are game time (cooperative routines of the board).
class MainBoardUI final : public engine::RoutineOwner {
public:
    static constexpr double kRevealStep = 2.0;
    static constexpr double kEarlierSlotsReveal = 0.5;
    static constexpr double kMatchUpAfterReveal = 2.0;
    static constexpr double kMatchUpAfterReturn = 8.0;
    static constexpr double kWinnerPopupDelay = 4.0;
    static constexpr double kStartMatchDelay = 1.0;

    // Scene values.
    ChampionShowEnemy* ShowEnemyUI = nullptr;
    std::function<ChampionUI*(engine::GameObject* parent)> prefabChampion;  // makes one entrant view
    ShowupWinnerCL* winnerPopup = nullptr;
    std::array<engine::GameObject*, 8> placesFirst{};
    std::array<engine::GameObject*, 4> placesSecond{};
    std::array<engine::GameObject*, 2> placesThree{};
    engine::GameObject* placeFinal = nullptr;
    engine::GameObject* placeParent = nullptr;
    std::array<engine::GameObject*, 8> animsFirst{};
    std::array<engine::GameObject*, 4> animsSecond{};
    std::array<engine::GameObject*, 2> animsThree{};
    std::vector<engine::GameObject*> miniCrows;

    std::vector<ChampionUI*> listChamp;

    // Shows the board and builds the entrants of a league just started.
    void Init();
    void ClearData();
    // The board is shown while a league is in progress: the views are brought up to date (built at
    // once when there are none, as after a restart), and the next match-up follows if the player is
    // still in with a match to play.
    void OnReturn();

    engine::GameObject* GetFirstPlace(int32_t idSlot) const { return placesSecond[size_t(idSlot / 2)]; }
    engine::GameObject* GetSecondPlace(int32_t idSlot) const { return placesThree[idSlot < 4 ? 0 : 1]; }
    engine::GameObject* GetFirstAnim(int32_t idSlot) const { return animsFirst[size_t(idSlot)]; }
    engine::GameObject* GetSecondsAnim(int32_t idSlot) const { return animsSecond[size_t(idSlot / 2)]; }
    engine::GameObject* GetLastAnim(int32_t idSlot) const { return animsThree[idSlot < 4 ? 0 : 1]; }

    void ShowupChampMatch();
    void OnEndFindOpponent();
    void StartMatch();
    void OnChampWin(const int32_t& idSlot);

    // The reveal time of the entrant in slot `slot` when the player holds `playerSlot`.
    static double RevealTime(int32_t slot, int32_t playerSlot);
    // Seconds from building the board to the first match-up.
    static double FirstMatchUpTime(int32_t playerSlot);

protected:
    void Start() override;

private:
    void Subscribe();
    void InitChampions(bool revealAtOnce);
    engine::Routine Delay(double seconds, std::function<void()> action);
    engine::Routine StartMatchAfter(double seconds);

    bool subscribed_ = false;
};
