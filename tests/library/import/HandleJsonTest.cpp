// The imported-song list as it is kept in the stored settings: its exact text, duplicates, best
// points and deletion, and stored text that cannot be read.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "library/import/HandleJson.h"
#include "library/import/ImportFixture.h"
#include "library/import/MusicImporter.h"

namespace {

using ImportListTest = testkit::ImportFixture;

// Checks the imported songs in their two places: the list in memory, HandleJson::listLocal, and
// the JSON text in the settings store. Saving, scoring and deleting change both, and
// GetListLocalSong reads the text again once listLocal has been cleared. The tests use that
// clearing to prove that a value really reached the store.
TEST_F(ImportListTest, StoredTextIsACompactArrayOfTheFourMembersInOrder) {
    EXPECT_EQ(HandleJson::LoadJson(), "[]");
    // 4 letters and 26 zero bytes make the 30 characters of a padded tag field.
    const std::string title = std::string("Song", 4) + std::string(26, '\0');
    ASSERT_TRUE(
        HandleJson::SaveNewMyMusicSong(MusicImporter::CreateLocalSongInfo(title, "file:///m/a \"b\".mp3")));
    ASSERT_TRUE(
        HandleJson::SaveNewMyMusicSong(MusicImporter::CreateLocalSongInfo("Café", "file:///m/c.mp3")));
    // Each zero byte is written as a six-character escape, whereas the é further down stays as
    // plain UTF-8.
    const std::string zeros = [] {
        std::string text;
        for (int i = 0; i < 26; ++i) text += "\\u0000";
        return text;
    }();
    EXPECT_EQ(Stored(), "[{\"title\":\"Song" + zeros +
                            "\",\"url\":\"file:///m/a \\\"b\\\".mp3\",\"point\":0,\"star\":0},"
                            "{\"title\":\"Café\",\"url\":\"file:///m/c.mp3\",\"point\":0,\"star\":0}]");

    // Read back from the text alone: the 30-character title with its zero bytes.
    HandleJson::listLocal.clear();
    const std::vector<LocalItemInfo>& list = HandleJson::GetListLocalSong();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, title);
    EXPECT_EQ(list[0].title.size(), 30u);
    EXPECT_EQ(list[1].url, "file:///m/c.mp3");
}

TEST_F(ImportListTest, TitlesAreTheDuplicateKeyAndTheBestPointIsKept) {
    EXPECT_TRUE(HandleJson::SaveNewMyMusicSong({"Song", "file:///a.mp3", 0, 0}));
    EXPECT_FALSE(HandleJson::SaveNewMyMusicSong({"Song", "file:///other.mp3", 0, 0}));
    EXPECT_TRUE(HandleJson::SaveNewMyMusicSong({"song", "file:///b.mp3", 0, 0}));  // case-sensitive

    // Scores are matched by url, not by title. The later 3000 does not lower the 5000, and the
    // unknown url adds no record.
    HandleJson::UpdateNewScoreMyMusicSong(5000, 3, "file:///a.mp3");
    HandleJson::UpdateNewScoreMyMusicSong(3000, 3, "file:///a.mp3");
    HandleJson::UpdateNewScoreMyMusicSong(9000, 3, "file:///nowhere.mp3");
    EXPECT_EQ(HandleJson::GetScoreByPath("file:///a.mp3"), 5000);
    EXPECT_EQ(HandleJson::GetScoreByPath("file:///b.mp3"), 0);
    HandleJson::listLocal.clear();
    // Read from the stored text, so the best point was saved and not just held in memory.
    EXPECT_EQ(HandleJson::GetListLocalSong()[0].point, 5000);
    EXPECT_EQ(HandleJson::GetListLocalSong()[0].star, 0);  // stars are never stored
    ASSERT_EQ(HandleJson::GetListLocalSong().size(), 2u);

    HandleJson::DeleteLocalSong("file:///a.mp3");
    HandleJson::DeleteLocalSong("file:///b.mp3");
    EXPECT_EQ(Stored(), "[]");
    EXPECT_TRUE(HandleJson::GetListLocalSong().empty());
}

TEST_F(ImportListTest, UnreadableStoredTextIsAnEmptyListAndIsKeptUntilTheNextSave) {
    // In turn: broken syntax, an object instead of an array, an element that is no object, a title
    // that is a number, and a point of 2^32, too large for 32 bits. One bad element rejects the
    // whole list.
    for (const char* text : {"{not json", "{\"title\":\"x\"}", "[1]", "[{\"title\":5}]",
                             "[{\"title\":\"x\",\"point\":4294967296}]"}) {
        SCOPED_TRACE(text);
        HandleJson::listLocal.clear();
        engine::PlayerPrefs::SetString(StoredKey::LOCAL_SONG_SAVE, text);
        EXPECT_TRUE(HandleJson::GetListLocalSong().empty());
        EXPECT_NE(engine::Log::LastLine().find("Cann't deserialize json "), std::string::npos);
        // Reading must not write: the unreadable text stays in place.
        EXPECT_EQ(Stored(), text);
    }
    // The save starts from the empty list, so its one record replaces the unreadable text.
    EXPECT_TRUE(HandleJson::SaveNewMyMusicSong({"New", "file:///n.mp3", 0, 0}));
    EXPECT_EQ(Stored(), "[{\"title\":\"New\",\"url\":\"file:///n.mp3\",\"point\":0,\"star\":0}]");
}

}  // namespace
