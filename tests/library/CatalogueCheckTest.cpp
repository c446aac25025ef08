// The catalogue rules: a catalogue that keeps them passes, and each broken catalogue of the table
// trips exactly its one rule.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "CatalogueFixture.h"
#include "library/catalogue/CatalogueCheck.h"

namespace {

using catalogue_test::MakeGift;
using catalogue_test::MakeItem;
using catalogue_test::MakeSong;
using catalogue_test::MakeValidCatalogue;

// Joins the violations into one text, a line with rule name, colon and message for each, to be
// streamed into a failing expectation. An empty list gives an empty text.
std::string Describe(const std::vector<CatalogueViolation>& violations) {
    std::string text;
    for (const CatalogueViolation& v : violations)
        text += std::string(GetName(v.rule)) + ": " + v.message + "\n";
    return text;
}

TEST(CatalogueCheck, ValidCatalogueHasNoViolations) {
    // The broken cases below start from this same catalogue, so a rule it broke by itself would
    // turn up as an extra rule in them. When many cases fail at once, look at this test first.
    const std::vector<CatalogueViolation> violations = CheckCatalogue(MakeValidCatalogue());
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// Each case takes a new valid catalogue, makes one edit and expects the set of reported rules to
// hold the case's rule and nothing else. An edit must therefore leave the other rules intact:
// avatars.resize(1) keeps avatar 41, the item named by the first quest, so BadQuest stays quiet
// and only TooFewItems is reported.
TEST(CatalogueCheck, EachBrokenCatalogueTripsItsRule) {
    // breakIt edits the catalogue in place; what only labels the case in failure output.
    struct Case {
        const char* what;
        std::function<void(GameDataScriptable&)> breakIt;
        CatalogueRule rule;
    };
    // The fixture's wheel runs 0-40, 40-60, 60-80 and 80-99, each window starting where the one
    // before ends. Starting gifts[1] at 41 leaves 40 to 41 to nobody, starting gifts[2] at 55
    // shares 55 to 60 with gifts[1], and the end must be 99, as 98 and 100 both fail. Duplicates
    // reuse a value already taken: id 12 is Trail B's, song_8.mp3 is ListSong[7]'s. The price and
    // Cash edits go to ListSong[1], since ListSong[0] must be free by a rule of its own.
    const Case cases[] = {
        {"no songs", [](auto& d) { d.ListSong.clear(); }, CatalogueRule::NoSongs},
        {"one avatar", [](auto& d) { d.avatars.resize(1); }, CatalogueRule::TooFewItems},
        {"one theme", [](auto& d) { d.themes.resize(1); }, CatalogueRule::TooFewItems},
        {"no finger trail", [](auto& d) { d.fingerTrails.clear(); }, CatalogueRule::TooFewItems},
        {"no slash sound", [](auto& d) { d.slashs.clear(); }, CatalogueRule::TooFewItems},
        {"no node skin", [](auto& d) { d.nodesSkin.clear(); }, CatalogueRule::TooFewItems},
        {"starting trail for sale", [](auto& d) { d.fingerTrails[0].price = 1; },
         CatalogueRule::FallbackNotFree},
        {"starting skin for sale", [](auto& d) { d.nodesSkin[0].price = 100; },
         CatalogueRule::FallbackNotFree},
        {"fallback avatar for sale", [](auto& d) { d.avatars[1].price = 100; },
         CatalogueRule::FallbackNotFree},
        {"first song for sale", [](auto& d) { d.ListSong[0].infoUnlock.price = 300; },
         CatalogueRule::FallbackNotFree},
        {"two songs with one id", [](auto& d) { d.ListSong[5].id = 2; }, CatalogueRule::DuplicateSongId},
        {"song id 9999", [](auto& d) { d.ListSong[3].id = 9999; }, CatalogueRule::ReservedSongId},
        {"a theme with a trail's id", [](auto& d) { d.themes[2].id = 12; }, CatalogueRule::DuplicateItemId},
        {"two avatars of one title", [](auto& d) { d.avatars[3].title = "Avatar C"; },
         CatalogueRule::DuplicateTitle},
        {"an avatar filed as a theme", [](auto& d) { d.avatars[2].key = "equiptheme"; },
         CatalogueRule::WrongItemKey},
        {"a song without chart", [](auto& d) { d.ListSong[4].songInfo.txtAssetSignNode.reset(); },
         CatalogueRule::SongWithoutChart},
        {"a song of level All", [](auto& d) { d.ListSong[4].songInfo.ModeDifficult = SongLevel::All; },
         CatalogueRule::UnplayableLevel},
        {"a file name that climbs out", [](auto& d) { d.ListSong[2].songInfo.fileName = "../settings.db"; },
         CatalogueRule::UnsafeFileName},
        {"a folder with a separator", [](auto& d) { d.ListSong[2].songInfo.folder = "Music/x"; },
         CatalogueRule::UnsafeFileName},
        {"two songs on one file", [](auto& d) { d.ListSong[6].songInfo.fileName = "song_8.mp3"; },
         CatalogueRule::SharedFileName},
        {"a title all tail", [](auto& d) { d.ListSong[1].title = ".mp3"; }, CatalogueRule::BadSongValue},
        {"a zero speed", [](auto& d) { d.ListSong[1].scaleSpeed = 0.0f; }, CatalogueRule::BadSongValue},
        {"a speed that is no number",
         [](auto& d) { d.ListSong[1].scaleSpeed = std::numeric_limits<float>::quiet_NaN(); },
         CatalogueRule::BadSongValue},
        {"a negative price", [](auto& d) { d.ListSong[1].infoUnlock.price = -5; },
         CatalogueRule::BadSongValue},
        {"a locked Cash song", [](auto& d) { d.ListSong[1].infoUnlock.type = UnlockType::Cash; },
         CatalogueRule::BadSongValue},
        {"the ALL genre", [](auto& d) { d.ListSong[1].genal = MusicGenal::ALL; },
         CatalogueRule::BadSongValue},
        {"an item without icon", [](auto& d) { d.themes[1].icon.clear(); }, CatalogueRule::BadItemValue},
        {"an unknown slash sound", [](auto& d) { d.slashs[1].nameClip = "whoosh"; },
         CatalogueRule::BadItemValue},
        {"a quest of type Delete", [](auto& d) { d.quests[2].Type = QuestType::Delete; },
         CatalogueRule::BadQuest},
        {"a quest with no target", [](auto& d) { d.quests[2].ActionCount = 0; }, CatalogueRule::BadQuest},
        {"a quest naming no item", [](auto& d) { d.quests[2].idItem = 777; }, CatalogueRule::BadQuest},
        {"two quests of one id", [](auto& d) { d.quests[3].id = d.quests[2].id; }, CatalogueRule::BadQuest},
        {"two days of one id", [](auto& d) { d.itemsLogin[4].id = 1; }, CatalogueRule::BadDailyReward},
        {"a day 8", [](auto& d) { d.itemsLogin[6].day = static_cast<DayInfo>(8); },
         CatalogueRule::BadDailyReward},
        {"no gifts", [](auto& d) { d.gifts.clear(); }, CatalogueRule::SpinWindows},
        {"integer gaps between windows", [](auto& d) { d.gifts[1].startRate = 41; },
         CatalogueRule::SpinWindows},
        {"overlapping windows", [](auto& d) { d.gifts[2].startRate = 55; }, CatalogueRule::SpinWindows},
        {"a wheel ending at 98", [](auto& d) { d.gifts[3].endRate = 98; }, CatalogueRule::SpinWindows},
        {"a wheel starting at 1", [](auto& d) { d.gifts[0].startRate = 1; }, CatalogueRule::SpinWindows},
        {"a window past 99", [](auto& d) { d.gifts[3].endRate = 100; }, CatalogueRule::SpinWindows},
        {"a reversed window", [](auto& d) { d.gifts.push_back(MakeGift("Odd", 50, 45)); },
         CatalogueRule::SpinWindows},
        {"a gift of no kind", [](auto& d) { d.gifts[1].nameType = "equiphat"; }, CatalogueRule::BadSpinGift},
        {"a negative life reward", [](auto& d) { d.gifts[0].rewardLife = -1; }, CatalogueRule::BadSpinGift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no edit carries over into the next one.
        GameDataScriptable data = MakeValidCatalogue();
        c.breakIt(data);
        const std::vector<CatalogueViolation> violations = CheckCatalogue(data);
        // Ends the whole test, so the cases after one without violations are not run.
        ASSERT_FALSE(violations.empty());
        // A set, because one edit may break the same rule at several entries; which rules are
        // reported matters here, not how often.
        std::set<CatalogueRule> rules;
        for (const CatalogueViolation& v : violations) {
            rules.insert(v.rule);
            EXPECT_FALSE(v.message.empty());
        }
        // Equality, not membership: a second rule set off by the edit fails the case just as a
        // missing one does.
        EXPECT_EQ(rules, std::set<CatalogueRule>{c.rule}) << Describe(violations);
    }
}

TEST(CatalogueCheck, MessagesNameTheEntry) {
    GameDataScriptable data = MakeValidCatalogue();
    // ListSong[1] already has id 2. The later of the two entries is the one reported, with the
    // earlier one named as the holder.
    data.ListSong[5].id = 2;
    // gifts[0] ends at 40, so a draw such as 40.5 now falls in no window.
    data.gifts[1].startRate = 41;
    const std::vector<CatalogueViolation> violations = CheckCatalogue(data);
    // Asserted, as both entries are indexed next; the song's violation is expected before the
    // wheel's.
    ASSERT_EQ(violations.size(), 2u) << Describe(violations);
    EXPECT_EQ(violations[0].message, "ListSong[5] (id 2) has the id of ListSong[1]");
    EXPECT_EQ(violations[1].message, "no gift wins a draw between 40 and 41");
}

TEST(CatalogueCheck, PlainFileNames) {
    // Spaces are accepted and an extension is not required.
    for (const char* name : {"song.mp3", "Music", "a b.mp3"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
    // Refused are the empty name, a leading dot, either kind of slash, and two dots in a row even
    // inside a name: x..y fails although it leads to no other folder.
    for (const char* name : {"", ".hidden", "..", "a/b.mp3", "a\\b", "x..y", "/abs"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
