#pragma once
#include <string>

#include "core/GameTypes.h"

// Captions of the home screen and the song list (buttons, tabs, badges, the entry's notes) in the
// seventeen languages of the text table: the current language, else English. Read at the moment of
// the call, so a LocalizedLabel re-reads them when the language changes.
enum class HomeCaption {
    Play,  // the home screen's big button
    Tagline,
    FreeCash,
    ResetProgress,
    ResetQuestion,  // the confirmation of Reset progress
    Rank,           // over the rank title in the top bar
    TabAll,
    TabMyMusic,
    TabRock,
    TabPiano,
    TabEdm,
    TabPop,
    TabPopular,
    TabTraditional,
    Back,  // the song list's way home
    Endless,
    Battle,
    League,
    Update,
    SongPlay,         // an entry whose audio is there
    DownloadAndPlay,  // an entry whose audio is not there yet: the download starts the play
    Unlock,           // the video unlock
    NewBadge,
    AddSong,
    LifeCost,        // beside an entry's play buttons: "1 life"
    BuyThenPlay,     // appended to the buy question: the bought song downloads and plays
    NoStoreAddress,  // Rate us without a store page to open
    StoreOpened,     // Rate us when the page was handed to the browser
    NotAvailable,    // a button whose panel this build lacks
    HighScore,       // the leaderboard's answer, then the points
    NoLeaderboard,   // the leaderboard service is not there
    GenreBlues,
    GenreJazz,
    GenreAcoustic,
    GenreRnB,
    GenreOther,
    SongOffset,  // an own-music entry's timing nudge, then its offset
};

std::string GetHomeCaption(HomeCaption caption);

// The same for a language name of the text table, for checks of the table.
std::string GetHomeCaption(HomeCaption caption, const std::string& languageName);

// A genre's name in the current language (the tab's caption for the genres that have a tab).
std::string GetGenreCaption(MusicGenal genre);

// Every caption, in declaration order, for checks of the table.
inline constexpr HomeCaption kAllHomeCaptions[] = {
    HomeCaption::Play,          HomeCaption::Tagline,        HomeCaption::FreeCash,
    HomeCaption::ResetProgress, HomeCaption::ResetQuestion,  HomeCaption::Rank,
    HomeCaption::TabAll,        HomeCaption::TabMyMusic,     HomeCaption::TabRock,
    HomeCaption::TabPiano,      HomeCaption::TabEdm,         HomeCaption::TabPop,
    HomeCaption::TabPopular,    HomeCaption::TabTraditional, HomeCaption::Back,
    HomeCaption::Endless,       HomeCaption::Battle,         HomeCaption::League,
    HomeCaption::Update,        HomeCaption::SongPlay,       HomeCaption::DownloadAndPlay,
    HomeCaption::Unlock,        HomeCaption::NewBadge,       HomeCaption::AddSong,
    HomeCaption::LifeCost,      HomeCaption::BuyThenPlay,    HomeCaption::NoStoreAddress,
    HomeCaption::StoreOpened,   HomeCaption::NotAvailable,   HomeCaption::HighScore,
    HomeCaption::NoLeaderboard, HomeCaption::GenreBlues,     HomeCaption::GenreJazz,
    HomeCaption::GenreAcoustic, HomeCaption::GenreRnB,       HomeCaption::GenreOther,
    HomeCaption::SongOffset,
};
