#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "library/catalogue/GameDataScriptable.h"

// The rules an authored catalogue must keep. DataManager and the screens rely on them (fallback
// entries, unique ids and titles, a wheel with no dead zone); breaking one does not crash the game,
// but makes some lookup fall back or some reward misfire.
enum class CatalogueRule {
    NoSongs,           // ListSong is empty: the first song is the fallback of every song lookup
    TooFewItems,       // fewer than 2 avatars or themes, or no finger trail, slash sound or node skin
    FallbackNotFree,   // a starting item, the fallback avatar or the first song is not free
    DuplicateSongId,   // song ids are the stored keys of the unlock flags
    ReservedSongId,    // 9999 stands for an imported song
    DuplicateItemId,   // item ids are unique across the five equipment lists
    DuplicateTitle,    // equipping compares titles within a kind
    WrongItemKey,      // an item's key stem is not its kind's
    SongWithoutChart,  // no chart text
    UnplayableLevel,   // ModeDifficult is not Easy, Normal, Hard or Legend
    UnsafeFileName,    // a song folder or file name that could leave its folder
    SharedFileName,    // two songs share one audio file, so one download counts for both
    BadSongValue,      // title, speed, price, unlock type, genre or popularity out of range
    BadItemValue,      // an item without a title or icon, or a slash sound with no known sound name
    BadQuest,          // duplicate id, type, target, reward or item reference out of range
    BadDailyReward,    // duplicate id, day or amount out of range
    SpinWindows,       // the gifts' windows do not tile 0..99 (gaps, overlaps, reversed, outside)
    BadSpinGift,       // a gift with a negative reward or a kind that names no equipment
};

std::string_view GetName(CatalogueRule rule);

struct CatalogueViolation {
    CatalogueRule rule;
    std::string message;  // names the list, the entry and what is wrong
};

// Every violation, in list order of the catalogue; empty when the catalogue keeps every rule.
std::vector<CatalogueViolation> CheckCatalogue(const GameDataScriptable& data);

// A name that stays inside its folder: not empty, no path separator, no "..", not starting with '.'.
bool IsPlainFileName(std::string_view name);
