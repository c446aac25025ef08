/*
 * Pins the number and the name of each enumerator in the game's enums, and checks that unknown
 * input is refused. One generic helper runs every table through the conversions in both
 * directions, then scans a range of numbers to find enumerators the table lacks. Since the numbers
 * and names are stored data, a failure here usually means that existing saves or lookups would be
 * read differently, not that the table is out of date.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameTypes.h"

namespace {

// Stored values and sound names are part of the game's data: every enumerator's value and name.
template <class Enum>
struct Expected {
    Enum value;
    // Written out by hand instead of derived from the enumerator, so renumbering the enum is
    // noticed.
    int32_t number;
    std::string_view name;
};

// Callers have to name the enum explicitly, because a nested braced list gives the compiler
// nothing to deduce it from.
template <class Enum>
void ExpectEnum(std::initializer_list<Expected<Enum>> expected) {
    for (const auto& e : expected) {
        // Adds the enumerator's name to a failure, since the checks below are shared by all rows.
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(ToInt(e.value), e.number);
        EXPECT_EQ(GetName(e.value), e.name);
        // Compares an optional with a plain value: an empty result is simply unequal, so an
        // unknown name fails the check without being dereferenced.
        EXPECT_EQ(ParseName<Enum>(e.name), e.value);
        EXPECT_EQ(FromValue<Enum>(e.number), e.value);
    }
    // Nothing beyond the listed enumerators: every other small value is unknown.
    int known = 0;
    // Tries 206 numbers, from a few negative ones to well above 110, the largest value listed. For
    // PlayerRank exactly 5 of them may be known; a sixth enumerator in this range would raise the
    // count and fail until it is added to the table.
    for (int32_t v = -5; v <= 200; ++v) {
        known += FromValue<Enum>(v).has_value() ? 1 : 0;
    }
    EXPECT_EQ(known, static_cast<int>(expected.size()));
}

TEST(GameTypes, ValuesAndNamesOfEveryEnumerator) {
    ExpectEnum<ModePlay>({{ModePlay::Normal, 0, "Normal"},
                          {ModePlay::LocalFile, 1, "LocalFile"},
                          {ModePlay::PvP, 2, "PvP"},
                          {ModePlay::Champion, 3, "Champion"}});
    // Starts at 1, unlike CustomLevel below, which starts at 0. Easy is 1 here and 0 there, Legend
    // is 5 here and 3 there, so a number from one enum must not be cast to the other.
    ExpectEnum<SongLevel>({{SongLevel::Easy, 1, "Easy"},
                           {SongLevel::Normal, 2, "Normal"},
                           {SongLevel::Hard, 3, "Hard"},
                           {SongLevel::All, 4, "All"},
                           {SongLevel::Legend, 5, "Legend"}});
    ExpectEnum<CustomLevel>({{CustomLevel::Easy, 0, "Easy"},
                             {CustomLevel::Normal, 1, "Normal"},
                             {CustomLevel::Hard, 2, "Hard"},
                             {CustomLevel::Legend, 3, "Legend"}});
    // Bomb and All share the number range with the real directions, so code that loops over
    // directions has to stop at DownRight, 8.
    ExpectEnum<TypeDirection>({{TypeDirection::None, 0, "None"},
                               {TypeDirection::Up, 1, "Up"},
                               {TypeDirection::Down, 2, "Down"},
                               {TypeDirection::Left, 3, "Left"},
                               {TypeDirection::Right, 4, "Right"},
                               {TypeDirection::UpLeft, 5, "UpLeft"},
                               {TypeDirection::UpRight, 6, "UpRight"},
                               {TypeDirection::DownLeft, 7, "DownLeft"},
                               {TypeDirection::DownRight, 8, "DownRight"},
                               {TypeDirection::Bomb, 9, "Bomb"},
                               {TypeDirection::All, 10, "All"}});
    ExpectEnum<StatusCombo>({{StatusCombo::Slow, 0, "Slow"},
                             {StatusCombo::Average, 1, "Average"},
                             {StatusCombo::Fast, 2, "Fast"}});
    // ALL sits at 8, in the middle of the list, with Traditional and RnB after it. It is therefore
    // no upper bound for a loop over the genres.
    ExpectEnum<MusicGenal>({{MusicGenal::None, 0, "None"},
                            {MusicGenal::Rock, 1, "Rock"},
                            {MusicGenal::Piano, 2, "Piano"},
                            {MusicGenal::EDM, 3, "EDM"},
                            {MusicGenal::Blue, 4, "Blue"},
                            {MusicGenal::Jazz, 5, "Jazz"},
                            {MusicGenal::Acoustic, 6, "Acoustic"},
                            {MusicGenal::Pop, 7, "Pop"},
                            {MusicGenal::ALL, 8, "ALL"},
                            {MusicGenal::Traditional, 9, "Traditional"},
                            {MusicGenal::RnB, 10, "RnB"}});
    // The numbers have gaps, so the next rank cannot be reached by adding 1.
    ExpectEnum<PlayerRank>({{PlayerRank::Noob, 0, "Noob"},
                            {PlayerRank::Advance, 10, "Advance"},
                            {PlayerRank::Veteran, 40, "Veteran"},
                            {PlayerRank::Master, 70, "Master"},
                            {PlayerRank::Legend, 110, "Legend"}});
    ExpectEnum<UnlockType>(
        {{UnlockType::Gold, 0, "Gold"}, {UnlockType::Video, 1, "Video"}, {UnlockType::Cash, 2, "Cash"}});
    ExpectEnum<QuestType>({{QuestType::Combo, 0, "Combo"},
                           {QuestType::Point, 1, "Point"},
                           {QuestType::PlayFinishSong, 2, "PlayFinishSong"},
                           {QuestType::CollectSong, 3, "CollectSong"},
                           {QuestType::SlideNode, 4, "SlideNode"},
                           {QuestType::MissNode, 5, "MissNode"},
                           {QuestType::PVP, 6, "PVP"},
                           {QuestType::ChampionLeague, 7, "ChampionLeague"},
                           {QuestType::Delete, 8, "Delete"}});
    // The number is one less than the digit in the name: Level1 is 0.
    ExpectEnum<EnemyLevel>({{EnemyLevel::Level1, 0, "Level1"},
                            {EnemyLevel::Level2, 1, "Level2"},
                            {EnemyLevel::Level3, 2, "Level3"}});
    // Here number and digit agree, and 0 is not a day.
    ExpectEnum<DayInfo>({{DayInfo::Day1, 1, "Day1"},
                         {DayInfo::Day2, 2, "Day2"},
                         {DayInfo::Day3, 3, "Day3"},
                         {DayInfo::Day4, 4, "Day4"},
                         {DayInfo::Day5, 5, "Day5"},
                         {DayInfo::Day6, 6, "Day6"},
                         {DayInfo::Day7, 7, "Day7"}});
    ExpectEnum<TitleSongList>({{TitleSongList::Tutorial, 0, "Tutorial"},
                               {TitleSongList::Advance, 1, "Advance"},
                               {TitleSongList::Veteran, 2, "Veteran"},
                               {TitleSongList::Exper, 3, "Exper"}});
    // Names must match to the letter, including the mix of ScoreUp with lower-case neighbours,
    // because ParseName compares them exactly.
    ExpectEnum<EnumSound>({{EnumSound::explode, 0, "explode"},
                           {EnumSound::missCombo, 1, "missCombo"},
                           {EnumSound::originalcut, 2, "originalcut"},
                           {EnumSound::originalcutdeep, 3, "originalcutdeep"},
                           {EnumSound::ScoreUp, 4, "ScoreUp"},
                           {EnumSound::tiengchemeffect, 5, "tiengchemeffect"},
                           {EnumSound::tiengchemeffect2, 6, "tiengchemeffect2"},
                           {EnumSound::tiengchemeffect3, 7, "tiengchemeffect3"},
                           {EnumSound::tiengchemeffect4, 8, "tiengchemeffect4"},
                           {EnumSound::tiengchemeffect5, 9, "tiengchemeffect5"},
                           {EnumSound::tiengchemeffect6, 10, "tiengchemeffect6"},
                           {EnumSound::tutSound, 11, "tutSound"},
                           {EnumSound::tutSound2, 12, "tutSound2"},
                           {EnumSound::tutSound3, 13, "tutSound3"},
                           {EnumSound::wetClick, 14, "wetClick"}});
}

TEST(GameTypes, UnknownNamesAndValuesAreRefusedNotGuessed) {
    EXPECT_EQ(ParseName<SongLevel>("easy"), std::nullopt);  // names are case-sensitive
    EXPECT_EQ(ParseName<SongLevel>(""), std::nullopt);
    // A trailing space is enough for a refusal; input is not trimmed.
    EXPECT_EQ(ParseName<EnumSound>("explode "), std::nullopt);
    // SongLevel begins at 1, so a zero from an unset field does not turn into a level.
    EXPECT_EQ(FromValue<SongLevel>(0), std::nullopt);
    // 11 lies between Advance at 10 and Veteran at 40 and is not rounded down to the lower rank.
    EXPECT_EQ(FromValue<PlayerRank>(11), std::nullopt);
    // A corrupt stored value cast straight in has no name, rather than a wrong one.
    EXPECT_EQ(GetName(static_cast<TypeDirection>(42)), "");
}

}  // namespace
