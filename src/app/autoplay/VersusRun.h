#pragma once
#include "app/CommandLine.h"
#include "app/autoplay/AutoplayFingers.h"
#include "versus/PlayerPvPInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A match or a league played headless through the screens a player taps: the song list's battle or
// league button (with its entry checks), the PvP panel's search or the league board, the play with
// scripted fingers, the result panel, and (league) the way back to the board until the league ends.
struct VersusRequest {
    std::optional<int32_t> songId;  // PvP only: play this catalogue song instead of a random PvP song
    AutoplayStyle style;
    uint64_t seed = 1;  // every draw of the match, the patterns and the song choice
    // Where to write pictures of the screens on the way (search, play, results, the board at each
    // round, the match-up and winner popups), as NAME.png; empty: none are drawn.
    std::string shotsDir;
    std::string language;  // the interface's language for the run (empty: the data folder's own)
};

struct LeagueRoundResult;
// What a tool adds to a league run: a say after each of the player's rounds, once the player is back
// on the board (the round is settled and stored by then).
struct LeagueHooks {
    std::function<void(const LeagueRoundResult&)> afterRound;
};

struct VersusWallet {
    int32_t cash = 0;
    int32_t lives = 0;
};

struct PvpRunResult {
    int32_t songId = 0;
    PlayerPvPInfo player;
    PlayerPvPInfo opponent;
    int32_t searchSeconds = 0;
    VersusWallet before;
    VersusWallet after;
};

struct LeagueMatchResult {
    std::string first;   // the entrant of the lower slot
    std::string second;  // the entrant of the higher slot
    std::string winner;
    bool isPlayers = false;  // the player's own match, played; the others are coin flips
};

struct LeagueRoundResult {
    std::string name;  // "First Round", ...
    std::vector<LeagueMatchResult> matches;
    int32_t songId = 0;
    PlayerPvPInfo player;
    PlayerPvPInfo opponent;
};

struct LeagueRunResult {
    bool resumed = false;  // the data folder held a league in progress, which the run played on
    int32_t playerSlot = 0;
    std::vector<std::string> entrants;  // by slot
    std::vector<LeagueRoundResult> rounds;
    std::string winner;  // the champion; empty when the player went out before the final was decided
    bool playerWon = false;
    VersusWallet before;
    VersusWallet after;
};

std::optional<PvpRunResult> RunPvpMatch(const GlobalOptions& options, const VersusRequest& request,
                                        std::string& error);
// Plays a new league, or the one in progress in the data folder (the home screen reopens its board).
std::optional<LeagueRunResult> RunLeague(const GlobalOptions& options, const VersusRequest& request,
                                         std::string& error, const LeagueHooks& hooks = {});

}  // namespace app
