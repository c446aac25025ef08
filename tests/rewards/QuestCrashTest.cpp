// A process that dies in the middle of collecting a quest (flag written, cash not yet) leaves the
// quest uncollected and unpaid; collecting it again pays once.
#include <gtest/gtest.h>

#include "app/DataFolderSession.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/quests/QuestCollect.h"
#include "rewards/quests/QuestRules.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

// The helper runs as a separate program because the process has to really die, which a test cannot
// do inside its own process.
const std::string kCrasher = TARVELLE_TEST_BINARY_DIR "/tests/quest_collect_crash";

TEST(QuestCrashTest, ACrashBetweenFlagAndCashNeitherPaysTwiceNorLosesTheReward) {
    testkit::TempFolder folder;
    {
        // The inner scope ends the child's handle before this process opens the same folder. Exit
        // code 7 is the one expected ending; any other code stops the test, since the folder would
        // not hold the state to examine.
        testkit::ChildProcess crasher(kCrasher, {folder.Path().string()});
        ASSERT_TRUE(crasher.IsRunning()) << kCrasher;
        ASSERT_EQ(crasher.ExitCode(), 7) << crasher.Err();
    }
    app::GlobalOptions options;
    options.dataDir = folder.Path().string();
    std::string error;
    std::optional<app::DataFolderSession> session = app::OpenDataFolder(options, {}, error);
    ASSERT_TRUE(session) << error;
    engine::PrefsStore* previous = engine::PlayerPrefs::SetStore(session->store.get());

    QuestInfo quest;
    quest.id = 1;
    quest.Type = QuestType::Combo;
    quest.ActionCount = 100;
    quest.GoldReward = 500;
    // The best combo of 120 reaches the target of 100, so the quest is still finished after the
    // reopening and can be collected.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::COMBO_MAX), 120);  // saved before the collect
    EXPECT_FALSE(quests::IsTakeReward(quest));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 0);
    EXPECT_TRUE(quests::IsCollectable(quest));

    EXPECT_EQ(quests::CollectQuest(quest).result, quests::CollectResult::Paid);
    EXPECT_EQ(quests::CollectQuest(quest).result, quests::CollectResult::AlreadyTaken);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 500);
    // PlayerPrefs was given a raw pointer to the session's store, so the previous store goes back
    // while the session is still alive.
    engine::PlayerPrefs::SetStore(previous);
}

}  // namespace
