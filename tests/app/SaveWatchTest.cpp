// What the player is told when progress cannot be saved, and the save that follows once there is
// room again: the game keeps the changes meanwhile and loses none of them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "app/HomeRig.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PlayRequest.h"
#include "core/PrefsKey.h"
#include "core/SaveWatch.h"
#include "testkit/FileSizeLimit.h"

namespace {

// The whole number stored under `key` in the settings file `file`; -1 when absent.
int64_t Stored(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// As another reader of settings.db sees it.
int64_t OnDisk(const std::filesystem::path& data, const std::string& key) {
    return Stored(data / "settings.db", key);
}

// The newest backup's file, or an empty path when there is none.
std::filesystem::path NewestBackup(const std::filesystem::path& data) {
    std::filesystem::path newest;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data / "backups", ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("settings-") || !name.ends_with(".db")) continue;
        const auto sequence = [](const std::filesystem::path& p) {
            const std::string n = p.filename().string();
            return std::stoull(n.substr(9, n.size() - 12));
        };
        if (newest.empty() || sequence(entry.path()) > sequence(newest)) newest = entry.path();
    }
    return newest;
}

// Counts the ends of plays it hears.
class SongEnds : public engine::Object {
public:
    SongEnds() { GameEventManager::SongEndedEvent.AddListener(this, [this] { ++count; }); }
    ~SongEnds() override { GameEventManager::SongEndedEvent.RemoveListenersOf(this); }
    int count = 0;
};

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

// After a play is settled the settings are backed up, at most once a minute: a play that ends
// within a minute of the last play's backup is backed up once the minute is over, so a restore after
// damage loses at most the last minute of play.
TEST(SaveWatch, ASettledPlayIsBackedUpAtMostOnceAMinute) {
    testkit::HomeRig rig(nullptr, false);
    for (int i = 0; i < 5 && rig.IsAlertShown(); ++i) rig.AnswerAlert();  // the start-up prompts
    double steady = 1000.0;
    SaveWatch::GetInstance()->steadySeconds = [&steady] { return steady; };
    const std::filesystem::path opened = NewestBackup(rig.Data());
    ASSERT_FALSE(opened.empty());
    GameManager* session = GameManager::GetInstance();
    SongEnds ends;
    const auto play = [&] {
        auto silence = std::make_shared<engine::AudioClip>();
        silence->samples.assign(2 * 44100, 0.0f);  // a second of stereo
        ASSERT_EQ(session->StartPlay(PlayRequest::Catalogue(11, silence)), PlayStart::Started);
        const int before = ends.count;
        ASSERT_TRUE(rig.FramesUntil([&] { return ends.count > before; }));
        rig.Frames(3);
    };
    const std::string lives(PrefsKey::LIFE);

    play();
    const std::filesystem::path first = NewestBackup(rig.Data());
    EXPECT_NE(first, opened);
    EXPECT_EQ(Stored(first, lives), OnDisk(rig.Data(), lives));  // the play's life is in it
    EXPECT_EQ(Stored(first, lives), 4);

    steady += 10;
    play();
    EXPECT_EQ(NewestBackup(rig.Data()), first) << "backed up within a minute of the last backup";
    steady += SaveWatch::kBackupIntervalSeconds;
    rig.Frames(2);
    const std::filesystem::path second = NewestBackup(rig.Data());
    EXPECT_NE(second, first);
    EXPECT_EQ(Stored(second, lives), 3);

    // Nothing more without a play.
    steady += 5 * SaveWatch::kBackupIntervalSeconds;
    rig.Frames(2);
    EXPECT_EQ(NewestBackup(rig.Data()), second);
}

}  // namespace
