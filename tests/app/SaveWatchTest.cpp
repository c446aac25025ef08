// What the player is told when progress cannot be saved, and the save that follows once there is
// room again: the game keeps the changes meanwhile and loses none of them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/HomeRig.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/SaveWatch.h"
#include "testkit/FileSizeLimit.h"

namespace {

// The whole number stored under `key` as another reader of settings.db sees it; -1 when absent.
int64_t OnDisk(const std::filesystem::path& data, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((data / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST(SaveWatch, AFailedSaveIsToldKeptAndWrittenOnceThereIsRoom) {
    testkit::HomeRig rig(nullptr, false);
    for (int i = 0; i < 5 && rig.IsAlertShown(); ++i) rig.AnswerAlert();  // the start-up prompts
    double steady = 0.0;
    ASSERT_NE(SaveWatch::GetInstance(), nullptr);
    SaveWatch::GetInstance()->steadySeconds = [&steady] { return steady; };
    GameManager* session = GameManager::GetInstance();
    const int32_t gold = session->GetCurrGold();

    {
        const testkit::FileSizeLimit full(0);
        session->AddGold(3198);
        rig.Frames(2);
    }
    EXPECT_EQ(session->GetCurrGold(), gold + 3198);  // kept while the game runs
    EXPECT_EQ(OnDisk(rig.Data(), std::string(PrefsKey::PLAYER_GOLD)), gold == 0 ? -1 : gold);
    EXPECT_NE(rig.AlertText().find("could not be saved"), std::string::npos) << rig.AlertText();
    rig.AnswerAlert();

    // Not yet time to try again; then it is, and there is room.
    steady += SaveWatch::kRetrySeconds / 2;
    rig.Frames(2);
    EXPECT_FALSE(rig.IsAlertShown());
    steady += SaveWatch::kRetrySeconds;
    rig.Frames(2);
    EXPECT_NE(rig.AlertText().find(SaveWatch::kSavedAgainMessage), std::string::npos) << rig.AlertText();
    EXPECT_EQ(OnDisk(rig.Data(), std::string(PrefsKey::PLAYER_GOLD)), gold + 3198);
    EXPECT_FALSE(engine::PlayerPrefs::GetStore()->HasUnsavedChanges());
}

}  // namespace
