#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The enumerations that every subsystem shares. Values are fixed: they are stored in settings, in the
// play history and in the catalogue, and some are compared or counted with.

enum class ModePlay : int32_t { Normal = 0, LocalFile = 1, PvP = 2, Champion = 3 };

// Difficulty of a chart and level of a combo pattern. All is a filing shorthand for Easy, Normal and
// Hard together; no pattern is ever filed with All as its own level.
enum class SongLevel : int32_t { Easy = 1, Normal = 2, Hard = 3, All = 4, Legend = 5 };

// Difficulty the player chooses for an imported song.
enum class CustomLevel : int32_t { Easy = 0, Normal = 1, Hard = 2, Legend = 3 };

// Direction of a node and of a swipe. A wave of a combo pattern stores these as plain integers, 0 for
// an empty lane. All: any direction, or a finger resting on the node.
enum class TypeDirection : int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
    Bomb = 9,
    All = 10,
};

// Tempo of a run of chart frames.
enum class StatusCombo : int32_t { Slow = 0, Average = 1, Fast = 2 };

enum class MusicGenal : int32_t {
    None = 0,
    Rock = 1,
    Piano = 2,
    EDM = 3,
    Blue = 4,
    Jazz = 5,
    Acoustic = 6,
    Pop = 7,
    ALL = 8,
    Traditional = 9,
    RnB = 10,
};

// Rank by total stars; each value is the star count from which the rank holds.
enum class PlayerRank : int32_t { Noob = 0, Advance = 10, Veteran = 40, Master = 70, Legend = 110 };

enum class UnlockType : int32_t { Gold = 0, Video = 1, Cash = 2 };

enum class QuestType : int32_t {
    Combo = 0,
    Point = 1,
    PlayFinishSong = 2,
    CollectSong = 3,
    SlideNode = 4,
    MissNode = 5,
    PVP = 6,
    ChampionLeague = 7,
    Delete = 8,
};

enum class EnemyLevel : int32_t { Level1 = 0, Level2 = 1, Level3 = 2 };

enum class DayInfo : int32_t { Day1 = 1, Day2 = 2, Day3 = 3, Day4 = 4, Day5 = 5, Day6 = 6, Day7 = 7 };

// Section titles of the song list.
enum class TitleSongList : int32_t { Tutorial = 0, Advance = 1, Veteran = 2, Exper = 3 };

// Sound effects; the sound library plays a sound by the enumerator's name (GetName below).
enum class EnumSound : int32_t {
    explode = 0,
    missCombo = 1,
    originalcut = 2,
    originalcutdeep = 3,
    ScoreUp = 4,
    tiengchemeffect = 5,
    tiengchemeffect2 = 6,
    tiengchemeffect3 = 7,
    tiengchemeffect4 = 8,
    tiengchemeffect5 = 9,
    tiengchemeffect6 = 10,
    tutSound = 11,
    tutSound2 = 12,
    tutSound3 = 13,
    wetClick = 14,
};

// The enumerator's name exactly as declared ("DownLeft", "tiengchemeffect2"); an empty view for a
// value that has no enumerator (a corrupt stored value cast in).
std::string_view GetName(ModePlay value);
std::string_view GetName(SongLevel value);
std::string_view GetName(CustomLevel value);
std::string_view GetName(TypeDirection value);
std::string_view GetName(StatusCombo value);
std::string_view GetName(MusicGenal value);
std::string_view GetName(PlayerRank value);
std::string_view GetName(UnlockType value);
std::string_view GetName(QuestType value);
std::string_view GetName(EnemyLevel value);
std::string_view GetName(DayInfo value);
std::string_view GetName(TitleSongList value);
std::string_view GetName(EnumSound value);

// The enumerator with exactly this name (case-sensitive), if any; content files and the command line
// name values this way. Defined for every enumeration above.
template <class Enum>
std::optional<Enum> ParseName(std::string_view name);

// The enumerator whose value is `value`, if there is one: the safe way in from a stored integer.
template <class Enum>
std::optional<Enum> FromValue(int32_t value);

template <class Enum>
constexpr int32_t ToInt(Enum value) {
    return static_cast<int32_t>(value);
}
