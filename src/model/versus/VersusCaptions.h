#pragma once
#include <string>

// Captions of the versus screens in the seventeen languages of the text table (the current
// language, else English), read at the moment of the call. Texts the game shows as they stand
// ("WIN", "Point : ", the round names) are not here.
enum class VersusCaption {
    Battle,           // the PvP panel's title
    FindingOpponent,  // while the search counts
    Bet,              // before the stake
    ChampionLeague,   // the league board's title
    Quit,             // leaves the league
    Champion,         // the winner popup's title
    NextMatch,        // the match-up popup's title
    Home,             // the PvP result's way back home
    BackHomeIn,       // before the league result's countdown
};

std::string GetVersusCaption(VersusCaption caption);
