#pragma once
#include "versus/PlayerPvPInfo.h"

#include <cstdint>

// How a match is decided and paid.
namespace versus {

// The standard stake of a PvP match and of a league.
inline constexpr int32_t kStandardBet = 100;
// The share of the two stakes a winner takes home.
inline constexpr double kWinShare = 0.9;

// What a winner is paid: the two stakes less the house's share (180 for a bet of 100).
int32_t CashWinAmount(int32_t bet);

// The player wins only with strictly more points; equal points go to the opponent. Sets both sides'
// `isWin` and the amount each shows (the winnings for the winner, the bet for the loser); returns
// whether the player won.
bool DecideMatch(PlayerPvPInfo& player, PlayerPvPInfo& opponent, int32_t bet);

}  // namespace versus
