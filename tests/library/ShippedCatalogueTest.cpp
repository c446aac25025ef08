// The catalogue the game ships (content/catalogue.json): it reads without an error, keeps every rule,
// offers what the game's screens draw on, and agrees with the song content it was made from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "library/catalogue/CatalogueLoader.h"
#include "platform/net/Sha256.h"

namespace {

// Tests the catalogue loaded from the content folder in three ways: against the loader's own
// errors and rule violations, against minimum counts and spreads, and against the files it must
// match. The tests share one loaded result, which they only read, so they can run in any order.
// Count and spread checks are mostly lower bounds, leaving room for the catalogue to grow. The
// comparison with songs.json goes by song id, then field by field and chart by chart.
const std::filesystem::path kContentDir = std::filesystem::path(TARVELLE_SOURCE_DIR) / "content";

// The function-local static loads the catalogue on the first call and lives until the program
// ends, so references and pointers into its data stay valid in every test.
const CatalogueLoadResult& Shipped() {
    static const CatalogueLoadResult result = LoadCatalogue(kContentDir);
    return result;
}

TEST(ShippedCatalogue, ReadsCleanlyAndKeepsEveryRule) {
    const CatalogueLoadResult& result = Shipped();
    // ADD_FAILURE does not stop the test, so one run lists every error and every violation.
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    for (const CatalogueViolation& v : result.violations)
        ADD_FAILURE() << GetName(v.rule) << ": " << v.message;
}

// The content build writes each song's size and SHA-256 beside the audio it built; where that audio
// is here, they agree, so the game keeps a download of it and refuses anything else.
TEST(ShippedCatalogue, EverySongNamesTheSizeAndDigestOfItsBuiltAudio) {
    const std::filesystem::path bucket = std::filesystem::path(TARVELLE_SOURCE_DIR) / "bucket";
    for (const SongItemInfo& song : Shipped().data->ListSong) {
        SCOPED_TRACE(song.songInfo.fileName);
        EXPECT_GT(song.songInfo.fileSize, 0);
        // A SHA-256 digest is 32 bytes, which makes 64 hexadecimal characters. This and the size
        // check run even where the audio file is absent.
        EXPECT_EQ(song.songInfo.fileSha256.size(), 64u);
        const std::filesystem::path audio = bucket / song.songInfo.folder / song.songInfo.fileName;
        if (!std::filesystem::exists(audio))
            continue;
        EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(audio)), song.songInfo.fileSize);
        // A file that cannot be hashed compares as "unreadable", which is 10 characters and so
        // cannot match a 64-character digest; the test fails instead of throwing on an empty
        // optional.
        EXPECT_EQ(platform::HashFile(audio).value_or("unreadable"), song.songInfo.fileSha256);
    }
}

TEST(ShippedCatalogue, OffersEnoughOfEveryKind) {
    const GameDataScriptable& data = *Shipped().data;
    EXPECT_GE(data.ListSong.size(), 20u);
    EXPECT_GE(data.fingerTrails.size(), 4u);
    EXPECT_GE(data.themes.size(), 4u);
    EXPECT_GE(data.slashs.size(), 3u);
    EXPECT_GE(data.avatars.size(), 12u);
    EXPECT_GE(data.nodesSkin.size(), 4u);
    EXPECT_GE(data.quests.size(), 12u);
    // An exact count, unlike its neighbours: the login rewards are matched to days one by one in a
    // later test.
    EXPECT_EQ(data.itemsLogin.size(), 7u);
    EXPECT_GE(data.gifts.size(), 8u);

    // Every kind has something left to win.
    auto lockedCount = [](const auto& items) {
        // The generic lambda serves every list whose items have a price; a price of 1 or more
        // counts as locked.
        return std::count_if(items.begin(), items.end(), [](const auto& item) { return item.price >= 1; });
    };
    EXPECT_GE(lockedCount(data.fingerTrails), 3);
    EXPECT_GE(lockedCount(data.themes), 3);
    EXPECT_GE(lockedCount(data.slashs), 2);
    EXPECT_GE(lockedCount(data.avatars), 10);
    EXPECT_GE(lockedCount(data.nodesSkin), 3);
}

TEST(ShippedCatalogue, SongsSpreadOverLevelsGenresAndUnlocks) {
    const GameDataScriptable& data = *Shipped().data;
    std::map<SongLevel, int> levels;
    std::set<MusicGenal> genres;
    int freeSongs = 0, goldSongs = 0, videoSongs = 0, popular = 0;
    std::set<int32_t> popularRanks;
    std::set<float> speeds;
    for (const SongItemInfo& song : data.ListSong) {
        // The map starts a missing level at 0, so a level without songs reads as 0 in the check
        // below and fails there.
        ++levels[song.songInfo.ModeDifficult];
        genres.insert(song.genal);
        speeds.insert(song.scaleSpeed);
        // Price is tested first, so a song with price 0 counts as free whatever its unlock type
        // says.
        if (song.infoUnlock.price == 0)
            ++freeSongs;
        else if (song.infoUnlock.type == UnlockType::Gold)
            ++goldSongs;
        else if (song.infoUnlock.type == UnlockType::Video)
            ++videoSongs;
        // Only ranks above 0 must be unique; any number of songs may stay at 0 or below.
        if (song.pointPopular > 0) {
            ++popular;
            EXPECT_TRUE(popularRanks.insert(song.pointPopular).second) << "rank shared: " << song.id;
        }
    }
    for (SongLevel level : {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::Legend})
        EXPECT_GE(levels[level], 5) << GetName(level);
    // Every genre tab of the song list has songs.
    for (MusicGenal tab :
         {MusicGenal::Rock, MusicGenal::Piano, MusicGenal::EDM, MusicGenal::Pop, MusicGenal::Traditional})
        EXPECT_TRUE(genres.count(tab)) << GetName(tab);
    EXPECT_GE(freeSongs, 3);
    EXPECT_GE(goldSongs, 5);
    EXPECT_GE(videoSongs, 5);
    EXPECT_GE(popular, 5);
    EXPECT_GE(speeds.size(), 4u);

    // The endless mode asks for Normal songs not withdrawn.
    EXPECT_GE(std::count_if(data.ListSong.begin(), data.ListSong.end(),
                            [](const SongItemInfo& s) {
                                return s.songInfo.ModeDifficult == SongLevel::Normal && !s.isRemoveSong;
                            }),
              3);
}

TEST(ShippedCatalogue, RewardsCoverEveryQuestTypeDayAndWheelKind) {
    const GameDataScriptable& data = *Shipped().data;
    std::set<QuestType> types;
    for (const QuestInfo& quest : data.quests) types.insert(quest.Type);
    // Covers the values 0 to 7; a quest type numbered 8 or higher is checked only if this bound is
    // raised.
    for (int32_t type = 0; type <= 7; ++type)
        EXPECT_TRUE(types.count(static_cast<QuestType>(type))) << GetName(static_cast<QuestType>(type));
    EXPECT_GE(std::count_if(data.quests.begin(), data.quests.end(),
                            [](const QuestInfo& q) { return q.idItem > 0; }),
              3);

    // Order matters as well as content: entry 0 must be day 1 and entry 6 day 7.
    for (size_t i = 0; i < data.itemsLogin.size(); ++i)
        EXPECT_EQ(data.itemsLogin[i].day, static_cast<DayInfo>(i + 1)) << i;
    const auto withItems = std::count_if(data.itemsLogin.begin(), data.itemsLogin.end(),
                                         [](const ItemLoginRewardInfo& e) { return e.haveItem; });
    EXPECT_GE(withItems, 2);
    // At least one of the seven days must come without an item.
    EXPECT_LT(withItems, 7);

    std::set<std::string> kinds;
    for (const GiftSpinInfo& gift : data.gifts) kinds.insert(gift.nameType);
    EXPECT_GE(kinds.size(), 3u);  // plain gifts and at least two kinds of equipment
    EXPECT_TRUE(kinds.count(""));
}

// The song records come from content/songs.json: same songs, the title with a four-character tail,
// the same audio file and the chart of the suggested level.
TEST(ShippedCatalogue, SongsAgreeWithTheSongContent) {
    std::ifstream in(kContentDir / "songs.json");
    const nlohmann::json songs = nlohmann::json::parse(in)["songs"];
    std::map<int32_t, const SongItemInfo*> catalogue;
    // A repeated id overwrites the earlier entry, so ids 1, 2, 2 leave two entries and the size
    // comparison with three source songs fails.
    for (const SongItemInfo& song : Shipped().data->ListSong) catalogue[song.id] = &song;
    EXPECT_EQ(catalogue.size(), songs.size());
    for (const nlohmann::json& source : songs) {
        const int32_t id = source["id"];
        SCOPED_TRACE(id);
        // Must be fatal: for an unknown id, the lookup below would insert a null pointer and
        // dereference it.
        ASSERT_TRUE(catalogue.count(id));
        const SongItemInfo& song = *catalogue[id];
        EXPECT_EQ(song.title, source["title"].get<std::string>() + ".mp3");
        EXPECT_EQ(song.songInfo.folder, source["folder"]);
        EXPECT_EQ(song.songInfo.fileName, source["fileName"]);
        const std::string level = source["level"];
        EXPECT_EQ(GetName(song.songInfo.ModeDifficult), level);
        EXPECT_EQ(GetName(song.genal), source["genre"].get<std::string>());
        std::ifstream chart(kContentDir / source["charts"][level].get<std::string>());
        // The extra parentheses keep this from being parsed as a function declaration. The
        // iterators keep whitespace, so a line break after the last comma counts in the
        // comparison.
        const std::string text((std::istreambuf_iterator<char>(chart)), std::istreambuf_iterator<char>());
        EXPECT_EQ(song.songInfo.txtAssetSignNode, text);
    }
}

}  // namespace
