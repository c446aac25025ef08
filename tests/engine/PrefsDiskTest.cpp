// The stored settings on a disk that takes no more bytes, and with the file gone: a full disk is
// never taken for damage, and a save that fails loses nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/prefs/PrefsStore.h"
#include "testkit/FileSizeLimit.h"
#include "testkit/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using engine::PrefsStoreState;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name in `folder` that a recovery would have made.
std::vector<std::string> KeptAside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// Opens the folder `count` times, storing p_gold = 1, 2, ... one per session; session n backs up the
// state of session n - 1.
void RunSessions(const fs::path& folder, int count) {
    for (int gold = 1; gold <= count; ++gold) {
        auto store = PrefsStore::Open(folder);
        ASSERT_EQ(store->GetState(), PrefsStoreState::OnDisk) << store->GetPendingNotice();
        store->SetInt("p_gold", gold);
        store->Save();
    }
}

TEST(PrefsDisk, AFullDiskAtStartLeavesTheFileAsItIsAndShowsWhatItHolds) {
    testkit::TempFolder folder;
    RunSessions(folder.Path(), 3);
    const fs::path db = folder / "settings.db";
    const std::string bytes = ReadBytes(db);
    const size_t backups = std::distance(fs::directory_iterator(folder / "backups"), fs::directory_iterator());

    std::unique_ptr<PrefsStore> store;
    {
        testkit::FileSizeLimit full(0);
        store = PrefsStore::Open(folder.Path());
    }
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetState(), PrefsStoreState::Unavailable);
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_EQ(store->GetInt("p_gold", -1), 3);  // read without writing a byte
    EXPECT_NE(store->GetPendingNotice().find("left as it is"), std::string::npos) << store->GetPendingNotice();
    EXPECT_NE(store->GetPendingNotice().find("disk I/O error"), std::string::npos) << store->GetPendingNotice();
    store->SetInt("p_gold", 99);  // this session's changes stay in memory
    store.reset();

    EXPECT_TRUE(KeptAside(folder.Path()).empty());
    EXPECT_EQ(ReadBytes(db), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "backups"), fs::directory_iterator()), backups);

    // Space is back: the progress is all there, and nothing needs telling.
    store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetState(), PrefsStoreState::OnDisk);
    EXPECT_EQ(store->GetInt("p_gold", -1), 3);
    EXPECT_TRUE(store->GetPendingNotice().empty()) << store->GetPendingNotice();
}

TEST(PrefsDisk, AMissingFileIsRestoredFromTheNewestGoodBackup) {
    testkit::TempFolder folder;
    RunSessions(folder.Path(), 4);  // backups 2, 3, 4 hold gold 1, 2, 3
    std::ofstream(folder / "backups" / "settings-000004.db", std::ios::trunc) << "damaged backup";
    for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"})
        fs::remove(folder / name);

    auto store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetState(), PrefsStoreState::OnDisk);
    EXPECT_EQ(store->GetInt("p_gold", -1), 2);
    EXPECT_NE(store->GetPendingNotice().find("was missing"), std::string::npos) << store->GetPendingNotice();
}

// Damage found while the disk is full: the damaged file is kept aside as always, but the backup
// that cannot be copied is neither lost nor replaced by fresh settings; once space is back it is
// restored.
TEST(PrefsDisk, ABackupThatCannotBeCopiedIsRestoredOnceThereIsSpace) {
    testkit::TempFolder folder;
    RunSessions(folder.Path(), 3);
    std::ofstream(folder / "settings.db", std::ios::trunc) << "not a database";

    std::unique_ptr<PrefsStore> store;
    {
        testkit::FileSizeLimit full(0);
        store = PrefsStore::Open(folder.Path());
    }
    EXPECT_EQ(store->GetState(), PrefsStoreState::Unavailable);
    EXPECT_EQ(store->GetInt("p_gold", -1), 2);  // the backup's values, shown
    EXPECT_EQ(KeptAside(folder.Path()).size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "settings.db"));
    store.reset();

    store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetState(), PrefsStoreState::OnDisk);
    EXPECT_EQ(store->GetInt("p_gold", -1), 2);
}

TEST(PrefsDisk, ASaveThatFailsKeepsEveryChangeAndTheNextSaveWritesThem) {
    testkit::TempFolder folder;
    auto store = PrefsStore::Open(folder.Path());
    store->SetInt("p_gold", 10);
    store->SetInt("currlifenumber", 5);
    ASSERT_TRUE(store->Save());

    {
        testkit::FileSizeLimit full(0);
        store->SetInt("p_gold", 250);
        store->SetString("p_name", "Ann");
        store->DeleteKey("currlifenumber");
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_FALSE(store->GetSaveProblem().empty());
        // Reads see the changes kept in memory, and later changes join them.
        EXPECT_EQ(store->GetInt("p_gold"), 250);
        EXPECT_FALSE(store->HasKey("currlifenumber"));
        store->SetInt("SongAchievementPoint23", 3198000);
        EXPECT_FALSE(store->Save());
        ASSERT_EQ(store->List().size(), 3u);
        EXPECT_EQ(store->List()[0].key, "SongAchievementPoint23");
    }
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->GetSaveProblem().empty());
    store.reset();

    store = PrefsStore::Open(folder.Path(), {.takeBackup = false});
    EXPECT_EQ(store->GetInt("p_gold"), 250);
    EXPECT_EQ(store->GetString("p_name"), "Ann");
    EXPECT_EQ(store->GetInt("SongAchievementPoint23"), 3198000);
    EXPECT_FALSE(store->HasKey("currlifenumber"));
}

TEST(PrefsDisk, AResetThatCannotBeSavedIsWrittenWholeLater) {
    testkit::TempFolder folder;
    auto store = PrefsStore::Open(folder.Path());
    store->SetInt("p_gold", 10);
    store->SetInt("pointmax", 7);
    ASSERT_TRUE(store->Save());
    {
        testkit::FileSizeLimit full(0);
        store->DeleteAll();
        store->SetInt("p_gold", 1);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->List().size(), 1u);
    }
    EXPECT_TRUE(store->Save());
    store.reset();
    store = PrefsStore::Open(folder.Path(), {.takeBackup = false});
    EXPECT_EQ(store->List().size(), 1u);
    EXPECT_EQ(store->GetInt("p_gold"), 1);
}

}  // namespace
