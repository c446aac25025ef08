/*
 * Translates the shared enumerations between enumerators, names and stored integers. Each
 * enumeration has one constant table of enumerator and name pairs; TableOf picks the table by
 * type, and NameOf, ParseName and FromValue scan it from the front, matching on the enumerator,
 * the name or the number. Macros generate the tables' entries, their selectors and the public
 * functions, in that order. A new enumeration therefore needs its table plus a line in both later
 * lists, and a new enumerator needs an entry in its table.
 */
#include "core/GameTypes.h"

#include <span>
#include <utility>

namespace {

// Both the tables and the literals they point to have static storage, so a span, or a name taken
// from it, stays valid for the whole run.
template <class Enum>
using NameTable = std::span<const std::pair<Enum, std::string_view>>;

// One table per enumeration, in declaration order.
#define TARVELLE_NAME(Enum, value) \
    { Enum::value, #value }

// The macro turns the enumerator's spelling into its name, so renaming one changes what GetName
// returns and what ParseName accepts. An enumerator left out of its table still compiles, but
// GetName gives an empty view for it and FromValue refuses its number.
constexpr std::pair<ModePlay, std::string_view> kModePlay[] = {
    TARVELLE_NAME(ModePlay, Normal), TARVELLE_NAME(ModePlay, LocalFile), TARVELLE_NAME(ModePlay, PvP),
    TARVELLE_NAME(ModePlay, Champion)};
// All is listed too, so ParseName accepts it like a real level; a caller that needs a single level
// must rule it out. Numbering starts at 1, so FromValue<SongLevel>(0) finds nothing.
constexpr std::pair<SongLevel, std::string_view> kSongLevel[] = {
    TARVELLE_NAME(SongLevel, Easy), TARVELLE_NAME(SongLevel, Normal), TARVELLE_NAME(SongLevel, Hard),
    TARVELLE_NAME(SongLevel, All), TARVELLE_NAME(SongLevel, Legend)};
// Numbered differently from SongLevel: 1 is Normal here but Easy there, so a stored integer must
// be read back as the enumeration it was written from.
constexpr std::pair<CustomLevel, std::string_view> kCustomLevel[] = {
    TARVELLE_NAME(CustomLevel, Easy), TARVELLE_NAME(CustomLevel, Normal), TARVELLE_NAME(CustomLevel, Hard),
    TARVELLE_NAME(CustomLevel, Legend)};
constexpr std::pair<TypeDirection, std::string_view> kTypeDirection[] = {
    TARVELLE_NAME(TypeDirection, None),      TARVELLE_NAME(TypeDirection, Up),
    TARVELLE_NAME(TypeDirection, Down),      TARVELLE_NAME(TypeDirection, Left),
    TARVELLE_NAME(TypeDirection, Right),     TARVELLE_NAME(TypeDirection, UpLeft),
    TARVELLE_NAME(TypeDirection, UpRight),   TARVELLE_NAME(TypeDirection, DownLeft),
    TARVELLE_NAME(TypeDirection, DownRight), TARVELLE_NAME(TypeDirection, Bomb),
    TARVELLE_NAME(TypeDirection, All)};
constexpr std::pair<StatusCombo, std::string_view> kStatusCombo[] = {
    TARVELLE_NAME(StatusCombo, Slow), TARVELLE_NAME(StatusCombo, Average), TARVELLE_NAME(StatusCombo, Fast)};
// ALL is in capitals here, unlike in SongLevel and TypeDirection, so ParseName<MusicGenal>("All")
// finds nothing.
constexpr std::pair<MusicGenal, std::string_view> kMusicGenal[] = {
    TARVELLE_NAME(MusicGenal, None),        TARVELLE_NAME(MusicGenal, Rock), TARVELLE_NAME(MusicGenal, Piano),
    TARVELLE_NAME(MusicGenal, EDM),         TARVELLE_NAME(MusicGenal, Blue), TARVELLE_NAME(MusicGenal, Jazz),
    TARVELLE_NAME(MusicGenal, Acoustic),    TARVELLE_NAME(MusicGenal, Pop),  TARVELLE_NAME(MusicGenal, ALL),
    TARVELLE_NAME(MusicGenal, Traditional), TARVELLE_NAME(MusicGenal, RnB)};
// The values are star thresholds with gaps between them: FromValue gives Veteran for 40 but
// nothing for 45. A star count goes through GetRankByTotalStar instead.
constexpr std::pair<PlayerRank, std::string_view> kPlayerRank[] = {
    TARVELLE_NAME(PlayerRank, Noob), TARVELLE_NAME(PlayerRank, Advance), TARVELLE_NAME(PlayerRank, Veteran),
    TARVELLE_NAME(PlayerRank, Master), TARVELLE_NAME(PlayerRank, Legend)};
constexpr std::pair<UnlockType, std::string_view> kUnlockType[] = {
    TARVELLE_NAME(UnlockType, Gold), TARVELLE_NAME(UnlockType, Video), TARVELLE_NAME(UnlockType, Cash)};
// PVP is in capitals here while ModePlay has PvP, so neither name parses as the other.
constexpr std::pair<QuestType, std::string_view> kQuestType[] = {TARVELLE_NAME(QuestType, Combo),
                                                                 TARVELLE_NAME(QuestType, Point),
                                                                 TARVELLE_NAME(QuestType, PlayFinishSong),
                                                                 TARVELLE_NAME(QuestType, CollectSong),
                                                                 TARVELLE_NAME(QuestType, SlideNode),
                                                                 TARVELLE_NAME(QuestType, MissNode),
                                                                 TARVELLE_NAME(QuestType, PVP),
                                                                 TARVELLE_NAME(QuestType, ChampionLeague),
                                                                 TARVELLE_NAME(QuestType, Delete)};
constexpr std::pair<EnemyLevel, std::string_view> kEnemyLevel[] = {
    TARVELLE_NAME(EnemyLevel, Level1), TARVELLE_NAME(EnemyLevel, Level2), TARVELLE_NAME(EnemyLevel, Level3)};
constexpr std::pair<DayInfo, std::string_view> kDayInfo[] = {
    TARVELLE_NAME(DayInfo, Day1), TARVELLE_NAME(DayInfo, Day2), TARVELLE_NAME(DayInfo, Day3),
    TARVELLE_NAME(DayInfo, Day4), TARVELLE_NAME(DayInfo, Day5), TARVELLE_NAME(DayInfo, Day6),
    TARVELLE_NAME(DayInfo, Day7)};
constexpr std::pair<TitleSongList, std::string_view> kTitleSongList[] = {
    TARVELLE_NAME(TitleSongList, Tutorial), TARVELLE_NAME(TitleSongList, Advance),
    TARVELLE_NAME(TitleSongList, Veteran), TARVELLE_NAME(TitleSongList, Exper)};
constexpr std::pair<EnumSound, std::string_view> kEnumSound[] = {
    TARVELLE_NAME(EnumSound, explode),          TARVELLE_NAME(EnumSound, missCombo),
    TARVELLE_NAME(EnumSound, originalcut),      TARVELLE_NAME(EnumSound, originalcutdeep),
    TARVELLE_NAME(EnumSound, ScoreUp),          TARVELLE_NAME(EnumSound, tiengchemeffect),
    TARVELLE_NAME(EnumSound, tiengchemeffect2), TARVELLE_NAME(EnumSound, tiengchemeffect3),
    TARVELLE_NAME(EnumSound, tiengchemeffect4), TARVELLE_NAME(EnumSound, tiengchemeffect5),
    TARVELLE_NAME(EnumSound, tiengchemeffect6), TARVELLE_NAME(EnumSound, tutSound),
    TARVELLE_NAME(EnumSound, tutSound2),        TARVELLE_NAME(EnumSound, tutSound3),
    TARVELLE_NAME(EnumSound, wetClick)};

#undef TARVELLE_NAME

// Has no general body, so a lookup on an enumeration without a table fails at build time, not at
// run time.
template <class Enum>
NameTable<Enum> TableOf();

// Pastes the type's name onto k, so DayInfo selects kDayInfo; a table's name must be exactly k
// plus its enumeration.
#define TARVELLE_TABLE(Enum)          \
    template <>                       \
    NameTable<Enum> TableOf<Enum>() { \
        return k##Enum;               \
    }
// These specialisations must precede the instantiations at the end, because C++ forbids
// specialising a template after its first implicit use.
TARVELLE_TABLE(ModePlay)
TARVELLE_TABLE(SongLevel)
TARVELLE_TABLE(CustomLevel)
TARVELLE_TABLE(TypeDirection)
TARVELLE_TABLE(StatusCombo)
TARVELLE_TABLE(MusicGenal)
TARVELLE_TABLE(PlayerRank)
TARVELLE_TABLE(UnlockType)
TARVELLE_TABLE(QuestType)
TARVELLE_TABLE(EnemyLevel)
TARVELLE_TABLE(DayInfo)
TARVELLE_TABLE(TitleSongList)
TARVELLE_TABLE(EnumSound)
#undef TARVELLE_TABLE

template <class Enum>
std::string_view NameOf(Enum value) {
    for (const auto& [entry, name] : TableOf<Enum>()) {
        if (entry == value) {
            return name;
        }
    }
    // Reached when a number without an enumerator was cast in, such as 0 as a DayInfo.
    return {};
}

}  // namespace

// The body is here and not in the header, so other source files can link only to the
// instantiations made at the end.
template <class Enum>
std::optional<Enum> ParseName(std::string_view name) {
    for (const auto& [entry, entryName] : TableOf<Enum>()) {
        if (entryName == name) {
            return entry;
        }
    }
    return std::nullopt;
}

template <class Enum>
std::optional<Enum> FromValue(int32_t value) {
    for (const auto& [entry, name] : TableOf<Enum>()) {
        // Compares as integers and returns the table's own enumerator, so an unlisted number is
        // never cast into the enumeration: 7 gives Day7, 8 gives nothing.
        if (static_cast<int32_t>(entry) == value) {
            return entry;
        }
    }
    return std::nullopt;
}

// GetName is an ordinary overload for each enumeration, while the two templates are instantiated
// explicitly. This has to follow their definitions, since instantiating needs the bodies.
#define TARVELLE_LOOKUPS(Enum)                                           \
    std::string_view GetName(Enum value) {                               \
        return NameOf(value);                                            \
    }                                                                    \
    template std::optional<Enum> ParseName<Enum>(std::string_view name); \
    template std::optional<Enum> FromValue<Enum>(int32_t value);
TARVELLE_LOOKUPS(ModePlay)
TARVELLE_LOOKUPS(SongLevel)
TARVELLE_LOOKUPS(CustomLevel)
TARVELLE_LOOKUPS(TypeDirection)
TARVELLE_LOOKUPS(StatusCombo)
TARVELLE_LOOKUPS(MusicGenal)
TARVELLE_LOOKUPS(PlayerRank)
TARVELLE_LOOKUPS(UnlockType)
TARVELLE_LOOKUPS(QuestType)
TARVELLE_LOOKUPS(EnemyLevel)
TARVELLE_LOOKUPS(DayInfo)
TARVELLE_LOOKUPS(TitleSongList)
TARVELLE_LOOKUPS(EnumSound)
#undef TARVELLE_LOOKUPS
