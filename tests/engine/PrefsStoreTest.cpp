/*
 * Exercises the key-value settings store against a real SQLite file in a temporary folder, and
 * against memory where no file is needed. Writes go through a store, and what other programs can
 * see is checked over a separate connection, so pending and committed values can be told apart.
 * Reopening the folder shows what lasted. The PlayerPrefs tests share one static attached store,
 * so each attaches its own and puts the previous one back before its own is destroyed.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>

#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "testkit/TempFolder.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::PrefsStore;
using engine::PrefsType;

// Runs one statement on settings.db through a connection of its own, as another program would.
std::string RawQuery(const std::filesystem::path& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "settings.db").c_str(), &db);
    std::string result;
    // The callback runs once per row and joins the first column of each row with no separator;
    // returning 0 lets the query go on. A query that matches no row leaves the result empty, which
    // the batch test reads as "not committed".
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
            return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result;
}

TEST(PrefsStore, ValuesSurviveReopeningWithTheirTypes) {
    testkit::TempFolder folder;
    // The numbers include both ends of the int32 range. The text with a zero byte is given its
    // length, 3 + 1 + 6 = 10, because a plain literal would stop at "nul". The quoted entries
    // would alter the table if keys or values were pasted into SQL.
    const struct {
        std::string key;
        int32_t number;
        std::string text;
    } cases[] = {
        {"p_gold", 42, "NoName"},
        {"min", INT32_MIN, ""},
        {"max", INT32_MAX, std::string("nul\0inside", 10)},
        {"unicode", -1, "Ｔａｒｖｅｌｌｅ ✂ ĉu"},
        {"x'); DROP TABLE prefs; --", 7, "'; DELETE FROM prefs; --"},
        {"", 3, "the empty key is a key too"},
    };
    {
        // The inner scope destroys this store before the next one opens, so the later reads must
        // come from the file.
        auto store = PrefsStore::Open(folder.Path());
        for (const auto& c : cases) {
            EXPECT_TRUE(store->SetInt(c.key + "#int", c.number));
            EXPECT_TRUE(store->SetString(c.key + "#text", c.text));
        }
        EXPECT_TRUE(store->Save());
    }
    auto store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(store->GetPendingNotice().empty());
    EXPECT_FALSE(store->IsInMemory());
    for (const auto& c : cases) {
        // Neither 99 nor "default" occurs among the cases, so a lost row cannot pass by reading as
        // its default.
        EXPECT_EQ(store->GetInt(c.key + "#int", 99), c.number) << c.key;
        EXPECT_EQ(store->GetString(c.key + "#text", "default"), c.text) << c.key;
        EXPECT_EQ(store->GetStoredType(c.key + "#int"), PrefsType::Int);
        EXPECT_EQ(store->GetStoredType(c.key + "#text"), PrefsType::String);
    }
    EXPECT_EQ(store->List().size(), 2 * std::size(cases));
    EXPECT_EQ(RawQuery(folder.Path(), "SELECT value FROM prefs WHERE key = 'p_gold#int'"), "42");
    // WAL mode is recorded in the database file, so a fresh connection reports it too. It also
    // lets that connection read while the store holds uncommitted writes.
    EXPECT_EQ(RawQuery(folder.Path(), "PRAGMA journal_mode"), "wal");
}

TEST(PrefsStore, AbsentKeysReadAsTheDefaultGiven) {
    auto store = PrefsStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("p_gold", 0), 0);
    EXPECT_EQ(store->GetInt("languagefirstsetup", 1), 1);
    EXPECT_EQ(store->GetString("p_name", "NoName"), "NoName");
    // The reads above returned their defaults without storing them.
    EXPECT_FALSE(store->HasKey("p_gold"));
    EXPECT_EQ(store->GetStoredType("p_gold"), std::nullopt);

    store->SetInt("p_gold", 5);
    EXPECT_TRUE(store->HasKey("p_gold"));
    // A later write of the other type replaces the value and its type.
    store->SetString("p_gold", "five");
    EXPECT_EQ(store->GetString("p_gold"), "five");
}

// Values another program wrote with a kind the key is not read with: every one reads as the
// default, is logged as an error, and nothing else is disturbed.
TEST(PrefsStore, MalformedValuesReadAsTheDefaultAndAreLogged) {
    testkit::TempFolder folder;
    // Opening and closing once creates the prefs table that the raw INSERT needs.
    PrefsStore::Open(folder.Path()).reset();
    RawQuery(folder.Path(),
             "INSERT INTO prefs VALUES ('text', 'abc'), ('digits', '42'), ('real', 1.5), ('blob', x'00ff'), "
             "('null', NULL), ('wide', 5000000000), ('number', 7)");
    auto store = PrefsStore::Open(folder.Path());

    // Everything but 'number' fails as an int: 'digits' holds the text '42', which is not
    // converted, and 5000000000 is beyond INT32_MAX, 2147483647.
    for (const char* key : {"text", "digits", "real", "blob", "null", "wide"}) {
        // Counts start from zero for each key, so exactly one error must come from the single read
        // that follows.
        Log::ResetCounts();
        EXPECT_EQ(store->GetInt(key, -3), -3) << key;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << key;
        EXPECT_NE(Log::LastLine().find(key), std::string::npos) << Log::LastLine();
    }
    for (const char* key : {"number", "real", "blob", "null", "wide"}) {
        Log::ResetCounts();
        EXPECT_EQ(store->GetString(key, "fallback"), "fallback") << key;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << key;
    }
    EXPECT_EQ(store->GetInt("number"), 7);
    EXPECT_EQ(store->GetString("digits"), "42");
    // Failed reads leave the rows in place, and List still includes them.
    EXPECT_EQ(store->List().size(), 7u);
    EXPECT_EQ(store->GetStoredType("wide"), std::nullopt);
}

// Changes are in the database at once for this store, and reach other readers when saved.
TEST(PrefsStore, SaveCommitsWhatWasWritten) {
    // Declared before the store, so the folder outlives it and the closing save still has
    // somewhere to go.
    testkit::TempFolder folder;
    auto store = PrefsStore::Open(folder.Path());
    store->SetInt("p_gold", 10);
    EXPECT_EQ(store->GetInt("p_gold"), 10);
    // The pending row is visible to the store's own connection, while another connection still
    // counts none.
    EXPECT_EQ(RawQuery(folder.Path(), "SELECT count(*) FROM prefs"), "0");
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(RawQuery(folder.Path(), "SELECT value FROM prefs WHERE key = 'p_gold'"), "10");
    EXPECT_TRUE(store->Save());  // nothing pending

    // Closing saves what is pending.
    store->SetInt("p_gold", 11);
    store.reset();
    EXPECT_EQ(RawQuery(folder.Path(), "SELECT value FROM prefs WHERE key = 'p_gold'"), "11");
}

TEST(PrefsStore, DeleteKeyAndDeleteAll) {
    testkit::TempFolder folder;
    {
        auto store = PrefsStore::Open(folder.Path());
        store->SetInt("p_gold", 1);
        store->SetString("p_name", "Ann");
        store->SetInt("enabletutorial", 0);
        EXPECT_TRUE(store->DeleteKey("p_gold"));
        // Deleting a key that was never stored counts as success.
        EXPECT_TRUE(store->DeleteKey("never-stored"));
        EXPECT_FALSE(store->HasKey("p_gold"));
        EXPECT_TRUE(store->Save());
    }
    auto store = PrefsStore::Open(folder.Path());
    // An assertion, since the lines below index into the list.
    ASSERT_EQ(store->List().size(), 2u);
    // First in the list although written after p_name, so the order is not that of writing.
    EXPECT_EQ(store->List()[0].key, "enabletutorial");
    EXPECT_EQ(std::get<int32_t>(store->List()[0].value), 0);
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->Save());
    // Closed explicitly, because the assignment below would open the new store before releasing
    // the old one.
    store.reset();

    store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(store->List().empty());
    // The stored value was 0, so reading 1 shows the row is gone.
    EXPECT_EQ(store->GetInt("enabletutorial", 1), 1);
    EXPECT_EQ(store->GetString("p_name", "NoName"), "NoName");
}

TEST(PlayerPrefs, ForwardsToTheAttachedStore) {
    auto first = PrefsStore::OpenInMemory();
    auto second = PrefsStore::OpenInMemory();
    // SetStore returns the store attached until now, kept for restoring at the end.
    engine::PrefsStore* before = engine::PlayerPrefs::SetStore(first.get());
    engine::PlayerPrefs::SetInt("p_gold", 3);
    engine::PlayerPrefs::SetString("p_name", "Kim");
    EXPECT_TRUE(engine::PlayerPrefs::Save());
    EXPECT_EQ(first->GetInt("p_gold"), 3);

    engine::PlayerPrefs::SetStore(second.get());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("p_gold"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("p_name", "NoName"), "NoName");

    engine::PlayerPrefs::SetStore(first.get());
    EXPECT_EQ(engine::PlayerPrefs::GetString("p_name"), "Kim");
    EXPECT_TRUE(engine::PlayerPrefs::DeleteKey("p_gold"));
    EXPECT_TRUE(engine::PlayerPrefs::DeleteAll());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("p_name"));
    engine::PlayerPrefs::SetStore(before);
}

// Saves asked for inside batches are one save when the outermost batch ends: another program sees
// nothing before and everything after.
TEST(PlayerPrefs, SavesInsideABatchAreOneSaveAtItsEnd) {
    testkit::TempFolder folder;
    auto store = PrefsStore::Open(folder.Path());
    engine::PrefsStore* before = engine::PlayerPrefs::SetStore(store.get());
    const auto stored = [&](const std::string& key) {
        return RawQuery(folder.Path(), "SELECT value FROM prefs WHERE key = '" + key + "'");
    };
    {
        engine::PlayerPrefs::SaveBatch outer;
        engine::PlayerPrefs::SetInt("p_gold", 5);
        // Inside a batch Save reports success although nothing is committed yet.
        EXPECT_TRUE(engine::PlayerPrefs::Save());
        {
            engine::PlayerPrefs::SaveBatch inner;
            engine::PlayerPrefs::SetInt("p_stars", 3);
            engine::PlayerPrefs::Save();
        }
        // The inner batch has ended here, but the outer one still holds back both saves.
        EXPECT_EQ(stored("p_gold"), "");
        EXPECT_EQ(stored("p_stars"), "");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("p_stars"), 3);  // reads see the values at once
    }
    EXPECT_EQ(stored("p_gold"), "5");
    EXPECT_EQ(stored("p_stars"), "3");

    // A batch nobody saved in saves nothing; saves after it are immediate again.
    engine::PlayerPrefs::SetInt("p_gold", 6);
    { engine::PlayerPrefs::SaveBatch idle; }
    // The 6 is written but pending, so the other connection still reads the committed 5.
    EXPECT_EQ(stored("p_gold"), "5");
    engine::PlayerPrefs::Save();
    EXPECT_EQ(stored("p_gold"), "6");
    engine::PlayerPrefs::SetStore(before);
}

}  // namespace
