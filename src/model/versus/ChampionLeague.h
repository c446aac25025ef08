#pragma once
#include "chart/RandomSource.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One entrant of a Champion League.
struct ChampionInfo {
    ChampionInfo() = default;
    ChampionInfo(int32_t idSlot, std::string name, std::string icon, bool isMain)
        : idSlot(idSlot), Name(std::move(name)), isMainPlayer(isMain), icon(std::move(icon)) {}

    int32_t idSlot = 0;       // place in the bracket, 0 to 7
    int32_t idPairMatch = 0;  // the match of the current round (entrants with equal numbers meet)
    std::string Name;
    bool isPlaying = true;  // still in the league
    bool isMainPlayer = false;
    std::string icon;  // the avatar's icon sprite
    int32_t winStreak = 0;

    bool operator==(const ChampionInfo&) const = default;
};

// The bracket of a knock-out league of eight: the player and seven simulated entrants, three rounds.
// The player's match of each round is played; the other matches of the round are decided by coin
// flips when the player's ends. Pure: the stake, the names and the draws come from the caller.
class ChampionLeague {
public:
    static constexpr int32_t totalChamp = 8;
    static constexpr int32_t kRounds = 3;

    std::vector<ChampionInfo> champions;  // in slot order
    bool IsProcessing = false;            // a league is in progress for the player
    int32_t bet = 0;
    int32_t idSlotPlayer = 0;
    int32_t roundCount = 0;  // the player's finished matches

    // A simulated entrant's name and icon.
    struct Entrant {
        std::string name;
        std::string icon;
    };

    // A new league: entrants and counters cleared, the stake kept, the player's slot drawn, the
    // player in it and a drawn entrant in every other. Leaves IsProcessing as it was.
    void Start(int32_t stake, const Entrant& player, const std::function<Entrant()>& drawEntrant,
               RandomSource& random);
    void ClearData();

    ChampionInfo* GetMainChamp();
    // The entrant the player meets this round: among those still playing other than the player, the
    // last in slot order with the player's match number; null when none.
    ChampionInfo* GetOpponent();
    ChampionInfo* GetChampBySlot(int32_t id);
    std::vector<ChampionInfo*> GetWinChamp();

    // Numbers the entrants still playing in twos, in slot order.
    void UpdateChampIDMatch();
    void UpdateWinStreak();
    // Decides the round's other matches by coin flips.
    void SetResultChamp(RandomSource& random);
    // The player's match is over: the round is settled and the next one paired. Returns whether the
    // player's league has ended by a loss.
    bool OnMatchEnd(bool isWin, RandomSource& random);

    // The name of the round by roundCount ("First Round" ... "Unknows Round").
    std::string RoundName() const;
    bool IsLastRound() const { return roundCount == kRounds; }
    // What the champion is paid: the stakes of all entrants less the house's share.
    int32_t TotalCashWin() const;

    bool operator==(const ChampionLeague&) const = default;
};
