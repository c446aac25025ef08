#pragma once
#include <string>

// Captions of the versus screens in the seventeen languages of the text table (the current
// language, else English), read at the moment of the call. The round names are not here.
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
    Versus,           // between the two sides ("VS")
    NoName,           // the player who has not chosen a name
    Win,              // a side's result on the PvP board
    Lose,
    PointsLabel,      // before a side's points
    ComboLabel,       // before a side's best combo
};

std::string GetVersusCaption(VersusCaption caption);

// The player's stored name as boards show it: the stored default ("NoName") in the current language.
std::string GetShownPlayerName(const std::string& storedName);

// Every caption, in declaration order, for checks of the table.
inline constexpr VersusCaption kAllVersusCaptions[] = {
    VersusCaption::Battle,   VersusCaption::FindingOpponent, VersusCaption::Bet,       VersusCaption::ChampionLeague,
    VersusCaption::Quit,     VersusCaption::Champion,        VersusCaption::NextMatch, VersusCaption::Home,
    VersusCaption::BackHomeIn, VersusCaption::Versus,        VersusCaption::NoName,    VersusCaption::Win,
    VersusCaption::Lose,     VersusCaption::PointsLabel,     VersusCaption::ComboLabel,
};
