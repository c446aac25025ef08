// Backups taken at open, and what opening does with a settings file it cannot use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "testkit/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::PrefsStore;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces bytes of an existing file in place, from offset `at`.
void Overwrite(const fs::path& file, const std::string& bytes, std::streamoff at) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out << bytes;
}

// Page 2 holds the settings table; garbage over its header fails the integrity check while the
// file still starts as a database.
void CorruptTablePage(const fs::path& file) {
    Overwrite(file, std::string(64, '\xff'), 4096);
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsCompanion(const fs::path& file) {
    const std::string name = file.string();
    return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
}

// The files beside settings.db that a recovery kept: the databases, or with `companions` also
// their journals.
std::vector<fs::path> KeptFiles(const fs::path& folder, bool companions = false) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("settings.db.damaged-") &&
            (companions || !IsCompanion(entry.path()))) {
            kept.push_back(entry.path());
        }
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Opens the folder `count` times, storing p_gold = 1, 2, ... one per session; session n backs up the
// state of session n - 1.
void RunSessions(const fs::path& folder, int count) {
    for (int gold = 1; gold <= count; ++gold) {
        auto store = PrefsStore::Open(folder);
        ASSERT_TRUE(store->GetPendingNotice().empty()) << store->GetPendingNotice();
        store->SetInt("p_gold", gold);
        store->Save();
    }
}

int32_t GoldIn(const fs::path& dbFile) {
    // A backup is a complete settings database: open a copy of it as a store of its own.
    testkit::TempFolder scratch;
    fs::copy_file(dbFile, scratch / "settings.db");
    return PrefsStore::Open(scratch.Path(), {.takeBackup = false})->GetInt("p_gold", -1);
}

TEST(PrefsBackups, EachOpenTakesOneAndTheNewestThreeAreKept) {
    testkit::TempFolder folder;
    RunSessions(folder.Path(), 5);
    fs::create_directories(folder / "backups" / "unrelated");
    WriteFile(folder / "backups" / "notes.txt", "not ours");
    PrefsStore::Open(folder.Path()).reset();

    EXPECT_EQ(FilesIn(folder / "backups"),
              (std::vector<std::string>{"notes.txt", "settings-000004.db", "settings-000005.db",
                                        "settings-000006.db", "unrelated"}));
    EXPECT_EQ(GoldIn(folder / "backups" / "settings-000006.db"), 5);
    EXPECT_EQ(GoldIn(folder / "backups" / "settings-000004.db"), 3);

    // Tools that only look take none.
    PrefsStore::Open(folder.Path(), {.takeBackup = false}).reset();
    EXPECT_EQ(FilesIn(folder / "backups").size(), 5u);
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& dbFile);
};

const Damage kDamages[] = {
    {"corrupt page", CorruptTablePage},
    {"not a database", [](const fs::path& db) { WriteFile(db, "player=Ann\ngold=12\n"); }},
    {"garbage header", [](const fs::path& db) { Overwrite(db, std::string(100, 'x'), 0); }},
    {"emptied", [](const fs::path& db) { fs::resize_file(db, 0); }},
    {"a folder in its place",
     [](const fs::path& db) {
         fs::remove(db);
         fs::create_directory(db);
     }},
};

class DamagedSettings : public ::testing::TestWithParam<Damage> {};

// The damaged file is kept byte for byte under a new name, the newest backup that passes the check
// is restored (the newest one is damaged too here), an error is logged and the player is told.
TEST_P(DamagedSettings, AreKeptAsideAndTheNewestGoodBackupIsRestored) {
    testkit::TempFolder folder;
    RunSessions(folder.Path(), 3);  // backups 2 and 3 hold gold 1 and 2; the file holds 3
    CorruptTablePage(folder / "backups" / "settings-000003.db");
    const fs::path db = folder / "settings.db";
    GetParam().apply(db);
    const bool isFile = fs::is_regular_file(db);
    const std::string damagedBytes = isFile ? ReadBytes(db) : "";

    Log::ResetCounts();
    auto store = PrefsStore::Open(folder.Path());
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->GetInt("p_gold", -1), 1);
    EXPECT_GE(Log::Count(LogLevel::Error), 1);
    const std::vector<fs::path> kept = KeptFiles(folder.Path());
    ASSERT_EQ(kept.size(), 1u);
    if (isFile) {
        EXPECT_EQ(ReadBytes(kept[0]), damagedBytes);
    }
    EXPECT_NE(store->GetPendingNotice().find("restored from the backup"), std::string::npos);
    EXPECT_NE(store->GetPendingNotice().find(kept[0].filename().string()), std::string::npos);
    store->ClearPendingNotice();
    EXPECT_TRUE(store->GetPendingNotice().empty());

    // The restored store works and is saved; the damaged backup is left alone.
    store->SetInt("p_gold", 9);
    store.reset();
    EXPECT_EQ(PrefsStore::Open(folder.Path(), {.takeBackup = false})->GetInt("p_gold"), 9);
    EXPECT_TRUE(fs::exists(folder / "backups" / "settings-000003.db"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettings, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(PrefsRecovery, WithNoGoodBackupStartsFreshAndKeepsEveryDamagedFile) {
    testkit::TempFolder folder;
    const fs::path db = folder / "settings.db";
    WriteFile(db, "first damaged file");
    WriteFile(folder / "settings.db-wal", "its journal");
    fs::create_directories(folder / "backups");
    WriteFile(folder / "backups" / "settings-000001.db", "not a database either");

    auto store = PrefsStore::Open(folder.Path());
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_NE(store->GetPendingNotice().find("no usable backup"), std::string::npos);
    EXPECT_TRUE(store->List().empty());
    store->SetInt("p_gold", 4);
    store.reset();
    PrefsStore::Open(folder.Path()).reset();  // backs up gold 4

    // Damaged again within the same second: the second file gets a name of its own.
    WriteFile(db, "second damaged file");
    store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetInt("p_gold", -1), 4);

    const std::vector<fs::path> kept = KeptFiles(folder.Path(), true);
    std::vector<std::string> contents;  // of the data files; a -shm is only SQLite's index of a WAL
    for (const fs::path& file : kept) {
        if (!file.string().ends_with("-shm"))
            contents.push_back(ReadBytes(file).substr(0, 40));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents,
              (std::vector<std::string>{"first damaged file", "its journal", "second damaged file"}));
    // The journal went with its database, under the matching name.
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                            [](const fs::path& f) { return f.string().ends_with("-wal"); }),
              1);
}

TEST(PrefsRecovery, AJournalWithoutItsDatabaseIsKept) {
    testkit::TempFolder folder;
    WriteFile(folder / "settings.db-wal", "journal of a lost database");
    auto store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(store->GetPendingNotice().empty());
    const std::vector<fs::path> kept = KeptFiles(folder.Path(), true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), "journal of a lost database");
}

TEST(PrefsRecovery, AnUnusableFolderRunsInMemoryAndSaysSo) {
    testkit::TempFolder folder;
    WriteFile(folder / "file", "a file where the data folder should be");
    auto store = PrefsStore::Open(folder / "file");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_NE(store->GetPendingNotice().find("will not be kept"), std::string::npos);
    EXPECT_TRUE(store->SetInt("p_gold", 1));
    EXPECT_EQ(store->GetInt("p_gold"), 1);
    EXPECT_EQ(ReadBytes(folder / "file"), "a file where the data folder should be");
}

}  // namespace
