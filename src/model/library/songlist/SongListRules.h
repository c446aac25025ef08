#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameTypes.h"
#include "engine/math/Vector2.h"
#include "library/catalogue/SongQueries.h"

// The song list's rules as plain functions, so the screen's components only wire them to the scene.
namespace songlist {

// The eight tabs, by the index their buttons pass.
enum class Tab : int32_t {
    All = 0,
    Upload = 1,
    Rock = 2,
    Piano = 3,
    EDM = 4,
    Pop = 5,
    Popular = 6,
    Traditional = 7
};
inline constexpr int32_t kTabCount = 8;

// Which scroll view a tab shows.
enum class ListView { Main, OwnMusic, Popular };

struct TabInfo {
    ListView view = ListView::Main;
    bool filters = false;  // the tab filters the main list by `genre`
    MusicGenal genre = MusicGenal::ALL;
    std::string_view analyticsEvent;  // empty: the tab logs nothing
};

// An index outside 0..7 is taken as the All tab.
TabInfo GetTabInfo(int32_t index);

// A main-list entry is shown under a genre filter when its genre is the filter or the filter is ALL.
constexpr bool IsShownByFilter(MusicGenal songGenre, MusicGenal filter) {
    return filter == MusicGenal::ALL || songGenre == filter;
}

// The popular list: songs with pointPopular above 0, by pointPopular ascending; ties keep the order
// they had in `songs`.
SongList PopularSongs(const SongList& songs);

// Which entry template a song's difficulty uses.
enum class ItemTemplate { Easy, Normal, Hard, Legend };
ItemTemplate TemplateForLevel(SongLevel level);

// The title as an entry shows it: without its last four characters (the authored ".mp3"); a title of
// fewer than four characters is returned unchanged. Characters are UTF-8 code points, so a title that
// ends in non-ASCII letters is never cut in the middle of one.
std::string TitleForDisplay(std::string_view title);

// The difficulty line: the level's name, eight spaces, then the genre's name in magenta rich text
// ("Normal        <color=#ff00ffff>Rock</color>").
std::string DifficultyText(SongLevel level, MusicGenal genre);

// A download's progress as the entry shows it: round(transferred / total × 100) then "%". While the
// total is unknown (not positive) it reads "0%"; it never reads above "100%".
std::string ProgressText(int64_t bytesTransferred, int64_t totalBytes);

// Which of an entry's controls show, from the song's state.
struct ItemControls {
    bool unlockGold = false;
    bool unlockVideo = false;
    bool play = false;
    bool download = false;
    bool goldPrice = false;  // the price label, while locked
};
ItemControls ComputeItemControls(bool unlocked, UnlockType unlockType, bool downloaded, bool audioInAssets);

// Star image `index` (from 0) is lit for a song of `stars` stars.
constexpr bool IsStarLit(int32_t stars, int32_t index) {
    return stars >= index + 1;
}

// A press of play starts the song only when its audio is at hand and it is unlocked.
constexpr bool CanPlay(bool unlocked, bool downloaded, bool audioInAssets) {
    return unlocked && (downloaded || audioInAssets);
}

// What the battle and league buttons see of the player.
struct EntryFacts {
    bool network = true;
    int32_t totalStars = 0;
    bool needsName = false;  // no name chosen yet
    int32_t lives = 0;
    int32_t gold = 0;
};

// The first check that fails, or Open.
enum class EntryCheck { NoNetwork, NotEnoughStars, NeedName, NeedLife, NeedGold, Open };

inline constexpr int32_t kVersusGold = 100;  // gold both modes ask for (taken later, by the mode)
inline constexpr int32_t kPvpLives = 1;
inline constexpr int32_t kLeagueLives = 2;

// Battle: network, stars, name, lives (1), then gold (100).
EntryCheck CheckPvpEntry(const EntryFacts& facts, int32_t starRequirement);
// League: network, stars, name, gold (100), then lives (2).
EntryCheck CheckLeagueEntry(const EntryFacts& facts, int32_t starRequirement);

// Where the main list's content must go so that the target entry takes the place of the content's
// origin; every point is in the scroll view's coordinates.
constexpr engine::Vector2 SnapContentPosition(engine::Vector2 contentOrigin, engine::Vector2 targetPosition) {
    return {contentOrigin.x - targetPosition.x, contentOrigin.y - targetPosition.y};
}

// Row layout of a list: the top edge of row `index` below the content's top, in canvas units.
constexpr float RowTop(int32_t index, float rowHeight, float gap) {
    return -(static_cast<float>(index) * (rowHeight + gap));
}
// The content's height for `rows` rows (no gap after the last).
constexpr float ListHeight(int32_t rows, float rowHeight, float gap) {
    return rows <= 0 ? 0.0f : static_cast<float>(rows) * rowHeight + static_cast<float>(rows - 1) * gap;
}

// The custom level a chooser button's value stands for: 2 Normal, 3 Hard, 4 Legend, else Easy.
CustomLevel CustomLevelFromButton(int32_t level);

// The heading text of a section (Advance, Veteran, Exper; every other value: the beginners').
std::string SectionTitle(TitleSongList title);

constexpr bool CheckLock(int32_t countStar, int32_t require) {
    return countStar < require;
}

}  // namespace songlist
