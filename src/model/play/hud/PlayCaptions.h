#pragma once
#include <string>

// Captions of the play screen (HUD, pause, revive, game-over and result panels) in the seventeen
// languages of the text table: the current language, else English. Read at the moment of the call,
// so a LocalizedLabel re-reads them when the language changes. Captions that the text table
// already holds (Perfect, OK, Cancel, Loading) are taken from there, not repeated here.
enum class PlayCaption {
    Miss,         // the miss badge
    StarUnlock,   // under the HUD's stars
    Combo,        // under the combo count
    RewardTime,   // the fever banner
    GiftCaption,  // the gift progress panel
    OpenGift,     // the gift offer's button
    Paused,       // pause panel title
    Resume,
    Replay,
    Home,
    Share,
    SlashSound,     // a pause switch, then ": " and On or Off
    VisualEffects,  // the other pause switch
    On,
    Off,
    GameOver,          // game-over panel title
    SongStopped,       // its message
    ContinueQuestion,  // revive panel title
    WatchToRevive,
    Revive,        // then the price in cash
    SongComplete,  // result panel title
    SongFailed,
    ComboTimes,  // then the best combo: "Combo x" 42
    Best,
    SliceBonus,
    CutTiming,  // the histogram's title
    Early,      // its left end
    Late,       // its right end
    NoCuts,     // the histogram's verdicts
    CutEarly,
    CutLate,
    TimingCentred,
    ScreenshotSaved,   // then the file's path
    ScreenshotFailed,  // then the reason
    NoBeats,           // result title of a play in which no node came
    NoBeatsDetail,     // its badge
    StarHint,          // the badge of a play that earned no star
    Earned,            // then the cash this play earned, apart from the wallet
    MedianCuts,        // under the histogram: "Median {1} · {2} cuts"
    SetAudioOffset,    // its button
};

std::string GetPlayCaption(PlayCaption caption);

// The same for a language name of the text table, for checks of the table.
std::string GetPlayCaption(PlayCaption caption, const std::string& languageName);

// Every caption, in declaration order, for checks of the table.
inline constexpr PlayCaption kAllPlayCaptions[] = {
    PlayCaption::Miss,
    PlayCaption::StarUnlock,
    PlayCaption::Combo,
    PlayCaption::RewardTime,
    PlayCaption::GiftCaption,
    PlayCaption::OpenGift,
    PlayCaption::Paused,
    PlayCaption::Resume,
    PlayCaption::Replay,
    PlayCaption::Home,
    PlayCaption::Share,
    PlayCaption::SlashSound,
    PlayCaption::VisualEffects,
    PlayCaption::On,
    PlayCaption::Off,
    PlayCaption::GameOver,
    PlayCaption::SongStopped,
    PlayCaption::ContinueQuestion,
    PlayCaption::WatchToRevive,
    PlayCaption::Revive,
    PlayCaption::SongComplete,
    PlayCaption::SongFailed,
    PlayCaption::ComboTimes,
    PlayCaption::Best,
    PlayCaption::SliceBonus,
    PlayCaption::CutTiming,
    PlayCaption::Early,
    PlayCaption::Late,
    PlayCaption::NoCuts,
    PlayCaption::CutEarly,
    PlayCaption::CutLate,
    PlayCaption::TimingCentred,
    PlayCaption::ScreenshotSaved,
    PlayCaption::ScreenshotFailed,
    PlayCaption::NoBeats,
    PlayCaption::NoBeatsDetail,
    PlayCaption::StarHint,
    PlayCaption::Earned,
    PlayCaption::MedianCuts,
    PlayCaption::SetAudioOffset,
};
