// Reading the catalogue file: fields and defaults, and malformed files that are reported entry by
// entry while the rest is kept.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/Log.h"
#include "library/catalogue/CatalogueLoader.h"
#include "testkit/TempFolder.h"

namespace {

// Chart texts by relative path; any other path is missing.
ChartReader ChartsOf(std::map<std::string, std::string> charts) {
    // The map moves into the lambda, so the reader keeps its texts after ChartsOf has returned. A
    // failed lookup both fills `error` and returns nullopt; the text "no such file" comes back
    // inside the loader's message in the missing chart case below.
    return [charts = std::move(charts)](const std::string& path,
                                        std::string& error) -> std::optional<std::string> {
        auto it = charts.find(path);
        if (it == charts.end()) {
            error = "no such file";
            return std::nullopt;
        }
        return it->second;
    };
}

// Shared by the tests that parse from memory. An entry meant to load has to name charts/a.txt,
// since this reader answers any other path with an error.
const ChartReader kOneChart = ChartsOf({{"charts/a.txt", "A,test,120,150,\n"}});

// A catalogue with one entry per list; `song` replaces the song entry.
std::string CatalogueText(const std::string& song = R"({"id": 5, "title": "Alpha.mp3",
        "songInfo": {"fileName": "alpha.mp3", "chart": "charts/a.txt"}})") {
    // `song` is pasted between the brackets of ListSong, so it may be one entry, several joined by
    // commas, or something that is no object at all. The other lists each hold one well-formed
    // entry, which lets a test break one thing and expect errors about that thing alone.
    return R"({"ListSong": [)" + song + R"(],
      "itemsLogin": [{"id": 1, "day": "Day3", "number": 300, "icon": "box", "haveItem": true}],
      "gifts": [{"nameGift": "Jackpot", "rewardCoin": 3000, "startRate": 0, "endRate": 99.5, "nameType": ""}],
      "quests": [{"title": "Q", "id": 2, "Type": "ChampionLeague", "ActionCount": 1, "GoldReward": 50, "idItem": 14}],
      "fingerTrails": [{"title": "Trail", "id": 11, "prefab": "trails/t", "fxTrail": "fx/t"}],
      "themes": [{"title": "Theme", "id": 12, "price": 900, "prefabTheme": "themes/t"}],
      "slashs": [{"title": "Slash", "id": 13}],
      "avatars": [{"title": "Fox", "id": 14, "icon": "avatars/fox"}],
      "nodesSkin": [{"title": "Skin", "id": 15, "SprNodeAll": "a", "SprNodeRight": "r", "SprNodeUpRight": "u",
                     "FxHorizontal": "h", "FxVertical": "v", "FxCrossUpLeft": "cl", "FxCrossUpRight": "cr"}]})";
}

TEST(CatalogueLoader, ReadsEveryFieldAndFillsDefaults) {
    // The optional fields get values that differ from the defaults checked on Gamma, such as
    // folder "Extra" against "Music" and spaceFastNode 15 against 20. A field that was skipped
    // while reading would therefore show up.
    const std::string song = R"({"id": 7, "title": "Beta.mp3", "isRemoveSong": true, "isNewSong": true,
        "scaleSpeed": 1.25, "infoUnlock": {"type": "Video", "price": 800}, "genal": "Traditional",
        "pointPopular": 3, "songInfo": {"folder": "Extra", "fileName": "beta.mp3", "chart": "charts/a.txt",
        "ModeDifficult": "Legend", "spaceFastNode": 15, "spaceAverageNode": 30}})";
    const std::string text = CatalogueText(song + "," + R"({"id": 8, "title": "Gamma.mp3",
        "songInfo": {"fileName": "gamma.mp3", "chart": "charts/a.txt"}})");
    const CatalogueLoadResult result = ParseCatalogue(text, kOneChart);
    // The message after << is evaluated only when the assertion fails, and then the list has a
    // first error to show.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const GameDataScriptable& data = *result.data;

    ASSERT_EQ(data.ListSong.size(), 2u);
    const SongItemInfo& beta = data.ListSong[0];
    EXPECT_EQ(beta.id, 7);
    EXPECT_EQ(beta.title, "Beta.mp3");
    EXPECT_TRUE(beta.isRemoveSong);
    EXPECT_TRUE(beta.isNewSong);
    EXPECT_FLOAT_EQ(beta.scaleSpeed, 1.25f);
    EXPECT_EQ(beta.infoUnlock.type, UnlockType::Video);
    EXPECT_EQ(beta.infoUnlock.price, 800);
    EXPECT_EQ(beta.genal, MusicGenal::Traditional);
    EXPECT_EQ(beta.pointPopular, 3);
    EXPECT_EQ(beta.songInfo.folder, "Extra");
    EXPECT_EQ(beta.songInfo.fileName, "beta.mp3");
    EXPECT_EQ(beta.songInfo.ModeDifficult, SongLevel::Legend);
    EXPECT_EQ(beta.songInfo.spaceFastNode, 15);
    EXPECT_EQ(beta.songInfo.spaceAverageNode, 30);
    // The field holds the text the chart reader returned, not the path written in the catalogue:
    // "charts/a.txt" goes in and the line of that chart comes out.
    EXPECT_EQ(beta.songInfo.txtAssetSignNode, "A,test,120,150,\n");

    const SongItemInfo& gamma = data.ListSong[1];  // everything optional left out
    EXPECT_FALSE(gamma.isRemoveSong || gamma.isNewSong);
    EXPECT_FLOAT_EQ(gamma.scaleSpeed, 1.0f);
    EXPECT_EQ(gamma.infoUnlock.type, UnlockType::Gold);
    EXPECT_EQ(gamma.infoUnlock.price, 0);
    EXPECT_EQ(gamma.genal, MusicGenal::None);
    EXPECT_EQ(gamma.songInfo.folder, "Music");
    EXPECT_EQ(gamma.songInfo.ModeDifficult, SongLevel::Normal);
    EXPECT_EQ(gamma.songInfo.spaceFastNode, 20);

    ASSERT_EQ(data.itemsLogin.size(), 1u);
    EXPECT_EQ(data.itemsLogin[0].day, DayInfo::Day3);
    EXPECT_TRUE(data.itemsLogin[0].haveItem);
    ASSERT_EQ(data.gifts.size(), 1u);
    EXPECT_FLOAT_EQ(data.gifts[0].endRate, 99.5f);
    ASSERT_EQ(data.quests.size(), 1u);
    EXPECT_EQ(data.quests[0].Type, QuestType::ChampionLeague);
    EXPECT_EQ(data.quests[0].idItem, 14);

    // Each list fixes its kind's key.
    EXPECT_EQ(data.fingerTrails.at(0).key, "equipfingertrail");
    EXPECT_EQ(data.fingerTrails[0].fxTrail, "fx/t");
    // at(0) throws when the list is empty, which gtest reports as a failure, so the plain [0]
    // after it needs no size check of its own.
    EXPECT_EQ(data.themes.at(0).key, "equiptheme");
    EXPECT_EQ(data.themes[0].price, 900);
    EXPECT_EQ(data.slashs.at(0).key, "equipslashsound");
    // The slash entry in CatalogueText gives only a title and an id, so this name is a default
    // filled in by the loader.
    EXPECT_EQ(data.slashs[0].nameClip, "originalcut");
    EXPECT_EQ(data.avatars.at(0).key, "equipavataritem");
    EXPECT_EQ(data.nodesSkin.at(0).key, "equipnodeskin");
    EXPECT_EQ(data.nodesSkin[0].FxCrossUpRight, "cr");
}

// Faults fall into three groups. Text that is no JSON object yields no songs, a bad or unknown
// optional field costs only that field, and a bad or missing required field costs the whole entry.
// In each case exactly one error is expected, so a dropped entry must not set off follow-up
// messages.
TEST(CatalogueLoader, MalformedInputIsReportedAndTheRestKept) {
    struct Case {
        std::string text;
        std::string error;  // the one error expected
        // 1 where the entry survives with a default or an ignored field, 0 where the entry or the
        // whole text is refused.
        size_t songsKept;
    };
    // `fields` lands between the title and songInfo, so unless it is empty it must end with a
    // comma, as in "scaleSpeed": "fast", followed by a space. `info` replaces the whole body of
    // songInfo and takes no trailing comma.
    auto songWith = [](const std::string& fields,
                       const std::string& info = R"("fileName": "a.mp3", "chart": "charts/a.txt")") {
        return CatalogueText(R"({"id": 5, "title": "Alpha.mp3", )" + fields + R"("songInfo": {)" + info +
                             "}}");
    };
    // Some values sit right at a rule. 4294967296 is 2 to the power 32, one more than even an
    // unsigned 32-bit number can hold, and 2.5 is refused rather than rounded. The two paths
    // outside the folder expect their own message instead of the reader's "no such file", which
    // shows that the path rule decides before the reader's answer does.
    const std::vector<Case> cases = {
        {"{\"ListSong\": [", "not valid JSON: ", 0},
        {"{\"ListSong\": [1e999]}", "not valid JSON: ", 0},  // a number past a double's range
        {"[1, 2]", "the catalogue must be a JSON object of lists", 0},
        {songWith(R"("scaleSpeed": "fast", )"),
         "ListSong[0]: field \"scaleSpeed\" must be a number, not \"fast\"; default kept", 1},
        {songWith(R"("genal": "Rokc", )"),
         "ListSong[0]: field \"genal\" names no value: \"Rokc\"; default kept", 1},
        {songWith(R"("isNewSog": true, )"), "ListSong[0]: unknown field \"isNewSog\"", 1},
        {songWith(R"("pointPopular": 4294967296, )"),
         "ListSong[0]: field \"pointPopular\" is out of the 32-bit range; default kept", 1},
        {songWith(R"("infoUnlock": {"type": "Gold", "price": 2.5}, )"),
         "ListSong[0].infoUnlock: field \"price\" must be a whole number, not 2.5; default kept", 1},
        {CatalogueText(
             R"({"id": "5", "title": "Alpha.mp3", "songInfo": {"fileName": "a.mp3", "chart": "charts/a.txt"}})"),
         "ListSong[0]: field \"id\" must be a whole number, not \"5\"; entry left out", 0},
        {CatalogueText(R"({"id": 5, "songInfo": {"fileName": "a.mp3", "chart": "charts/a.txt"}})"),
         "ListSong[0]: field \"title\" is missing; entry left out", 0},
        {CatalogueText(R"({"id": 5, "title": "Alpha.mp3"})"),
         "ListSong[0]: field \"songInfo\" is missing; entry left out", 0},
        {songWith("", R"("fileName": "a.mp3", "chart": "../settings.db")"),
         "ListSong[0].songInfo: chart path \"../settings.db\" leaves the content folder; entry left out", 0},
        {songWith("", R"("fileName": "a.mp3", "chart": "/etc/passwd")"),
         "ListSong[0].songInfo: chart path \"/etc/passwd\" leaves the content folder; entry left out", 0},
        {songWith("", R"("fileName": "a.mp3", "chart": "charts/missing.txt")"),
         "ListSong[0].songInfo: chart \"charts/missing.txt\": no such file; entry left out", 0},
        {CatalogueText("7"), "ListSong[0]: must be an object; entry left out", 0},
    };
    for (const Case& c : cases) {
        // Adds the catalogue text to a failure message, since the assertions in the loop are the
        // same for every case.
        SCOPED_TRACE(c.text);
        const CatalogueLoadResult result = ParseCatalogue(c.text, kOneChart);
        // Even text that cannot be parsed must give a data object, so callers can read empty lists
        // without a null check.
        ASSERT_NE(result.data, nullptr);
        ASSERT_EQ(result.errors.size(), 1u) << result.errors.front();
        // Only the start is compared, because the JSON cases go on with the parser's own detail
        // after "not valid JSON: ". The other cases spell out the message as far as it matters.
        EXPECT_EQ(result.errors[0].substr(0, c.error.size()), c.error);
        EXPECT_EQ(result.data->ListSong.size(), c.songsKept);
    }
}

TEST(CatalogueLoader, ListProblemsLeaveTheOtherListsRead) {
    std::string text = CatalogueText();
    // The 7 characters are the name with its two quotes. One misspelling gives two errors: "gifts"
    // is missing and "gift" is unknown.
    text.replace(text.find("\"gifts\""), 7, "\"gift\"");  // a misspelt list
    const size_t themes = text.find("\"themes\": [");
    // The 11 characters run from the opening quote to the bracket. The themes become an object,
    // and the old array moves under "unused", where its closing bracket still fits, so the text
    // stays valid JSON.
    text.replace(themes, 11, "\"themes\": {\"x\": 1}, \"unused\": [");
    const CatalogueLoadResult result = ParseCatalogue(text, kOneChart);
    // The whole vector is compared, so order counts: problems with the expected lists come first,
    // then the unknown names.
    const std::vector<std::string> expected = {"the list \"gifts\" is missing", "\"themes\" must be a list",
                                               "unknown list \"gift\"", "unknown list \"unused\""};
    EXPECT_EQ(result.errors, expected);
    EXPECT_EQ(result.data->ListSong.size(), 1u);
    EXPECT_EQ(result.data->avatars.size(), 1u);
    EXPECT_TRUE(result.data->gifts.empty());
    EXPECT_TRUE(result.data->themes.empty());
    // What was read is checked against the rules too.
    EXPECT_FALSE(result.violations.empty());
}

TEST(CatalogueLoader, LoadsFromAFolderAndLogsWhatIsWrong) {
    testkit::TempFolder folder;
    // The counts are shared by the whole process, so errors logged by earlier tests have to be
    // cleared first.
    engine::Log::ResetCounts();
    CatalogueLoadResult missing = LoadCatalogue(folder.Path());
    ASSERT_NE(missing.data, nullptr);
    EXPECT_TRUE(missing.data->ListSong.empty());
    EXPECT_EQ(missing.errors, std::vector<std::string>{"no such file"});
    EXPECT_GE(engine::Log::Count(engine::LogLevel::Error), 1);

    std::filesystem::create_directories(folder / "charts");
    // Each temporary stream closes at the end of its statement, so both files are fully written
    // before LoadCatalogue reads them. The chart path in the JSON is relative to the folder that
    // holds catalogue.json.
    std::ofstream(folder / "charts" / "a.txt") << "A,test,120,150,\n";
    std::ofstream(folder / "catalogue.json") << CatalogueText();
    // Clears the error logged for the missing file, which would otherwise upset the exact count at
    // the end.
    engine::Log::ResetCounts();
    CatalogueLoadResult loaded = LoadCatalogue(folder.Path());
    EXPECT_TRUE(loaded.errors.empty());
    ASSERT_EQ(loaded.data->ListSong.size(), 1u);
    EXPECT_EQ(loaded.data->ListSong[0].songInfo.txtAssetSignNode, "A,test,120,150,\n");
    // One avatar and one theme break the rules: each violation is logged as an error.
    EXPECT_FALSE(loaded.violations.empty());
    // Equality, not a minimum: one error line for each violation and no other errors from a load
    // that went well.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), static_cast<int>(loaded.violations.size()));
}

}  // namespace
