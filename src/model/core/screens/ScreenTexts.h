#pragma once
#include <string>

// Captions of the navigation and dialog panels, in the seventeen languages of the text table
// (looked up like StringDictionary's rows: the current language, else English). Read at the moment
// of the call, so a LocalizedLabel re-reads them when the language changes.
enum class ScreenText {
    Loading,
    Settings,
    Music,
    Effects,
    Language,
    YourName,
    NameHint,
    Save,
    Ok,
    Cancel,
    RateTitle,
    RateBody,
    RateNow,
    RewardTitle,
    Collect,
    Downloading,
    NewSongUnlocked,
    AlertTitle,
    UnlockTitle,
    Difficulty,
    LevelEasy,
    LevelNormal,
    LevelHard,
    LevelLegend,
    Watch,       // the chooser's button that watches the song cut at a level
    WatchLevel,  // the chooser's line while its levels watch
    FileDialogTitle,
    LoadButton,
    FilterImages,
    FilterAudio,
    FilterAllFiles,
    SortByName,
    SortByNewest,
    SortByLargest,
    FolderEntry,
    NoMatchingFiles,
    FolderDownloads,  // the file browser's shortcut to the downloads folder (Music: ScreenText::Music)
    FolderHome,       // and to the home folder
    AudioOffset,      // the settings row that moves the heard frame
    VisualOffset,     // the settings row that moves where nodes are drawn
    Calibrate,        // the settings button that opens the calibration popup
    MillisecondUnit,  // the unit after an offset ("+12 ms")
    AudioOffsetNow,   // then the offset: "Audio offset now {1}"
    HitErrorMeter,    // the settings switch of the play screen's timing strip, then ": " and On or Off
    // The calibration popup.
    CalibrationTitle,
    CalibrationHowTo,    // before Start
    CalibrationBegin,    // a tap before Start
    CalibrationPad,      // the tap pad
    CalibrationStart,
    CalibrationTryAgain,
    CalibrationTaps,     // "Taps {1} of {2}"
    CalibrationResult,   // "Offset {1} · spread {2}"
    CalibrationStored,
    CalibrationTooFew,   // "Only {1} taps counted ({2} needed): try again"
    CalibrationUneven,
    CalibrationOffer,    // the question after the first play on an output
    TurnPhone,           // the web page's notice to a phone held upright
};

std::string GetScreenText(ScreenText text);

// A language's name written in that language ("Deutsch" for "German"); the name itself if unknown.
std::string GetLanguageOwnName(const std::string& languageName);
