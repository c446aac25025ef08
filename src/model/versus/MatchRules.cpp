/*
 * Settles a match from the two point totals and writes the outcome into both sides.
 */
#include "versus/MatchRules.h"

#include "versus/MatchRandom.h"

namespace versus {

int32_t CashWinAmount(int32_t bet) {
    // Rounding matters for small bets: 7 pays 13, from 12.6.
    return RoundToEven(bet * 2 * kWinShare);
}

bool DecideMatch(PlayerPvPInfo& player, PlayerPvPInfo& opponent, int32_t bet) {
    player.isWin = player.point > opponent.point;
    opponent.isWin = !player.isWin;
    player.gold = player.isWin ? CashWinAmount(bet) : bet;
    opponent.gold = opponent.isWin ? CashWinAmount(bet) : bet;
    return player.isWin;
}

}  // namespace versus
