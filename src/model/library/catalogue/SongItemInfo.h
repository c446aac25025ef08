#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "chart/song/Song.h"
#include "core/GameTypes.h"
#include "library/catalogue/UnlockInfo.h"

// One built-in song of the catalogue. The record itself is authored content and never changes while
// the game runs; whether the player has unlocked it lives in the stored settings under the song's id
// in decimal, which is why the unlock operations are const: they write the store, not the record.
class SongItemInfo {
public:
    std::string title;          // shown without its last four characters (authored as "Name.mp3")
    int32_t id = 0;             // unique; also the stored key of the unlock flag
    bool isRemoveSong = false;  // left out of random picks (endless mode)
    bool isNewSong = false;     // "new" badge in the song list
    float scaleSpeed = 1.0f;    // node speed factor of the song in normal play
    UnlockInfo infoUnlock;
    Song songInfo;  // chart text, difficulty and where the audio lives
    MusicGenal genal = MusicGenal::None;
    int32_t pointPopular = 0;  // greater than 0: on the popular tab, ordered by this rank

    // Free at price 0 exactly; otherwise the stored int under the id is 1.
    bool GetUnlock() const;
    // Stores 1 or 0 under the id and saves at once.
    void SetUnlock(bool unlocked) const;

    int32_t GetPriceUnlock() const { return infoUnlock.price; }
    UnlockType GetTypeUnlock() const { return infoUnlock.type; }

    // Buys the song with gold: false and nothing changed when the stored gold is below the price;
    // otherwise takes the price, saves, sets the unlock flag to `isActive` and returns true.
    bool SetNCheckUnlock(bool isActive) const;

    // The song's audio file is in the local song folder and is the file the catalogue describes. The
    // song download manager owns that folder and installs the check; with none installed nothing
    // counts as downloaded.
    bool IsDownloaded() const;

    // `check` receives songInfo (its file name, size and SHA-256). Pass nullptr to remove the check.
    using DownloadedCheck = std::function<bool(const Song& song)>;
    static void SetDownloadedCheck(DownloadedCheck check);
};
