// Quests: the lines and progress of every kind, the counters the manager keeps across a restart,
// and collecting once.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/quests/QuestCollect.h"
#include "rewards/quests/QuestManager.h"
#include "rewards/quests/QuestRules.h"
#include "rewards/quests/QuestTitles.h"

namespace {

// Builds a quest whose title follows from its id, so id 7 gives "Quest 7". These titles are not
// among the translated ones, which the title test relies on.
QuestInfo MakeQuest(int32_t id, QuestType type, int32_t target, int32_t gold = 100, int32_t item = 0) {
    QuestInfo quest;
    quest.id = id;
    quest.title = "Quest " + std::to_string(id);
    quest.Type = type;
    quest.ActionCount = target;
    quest.GoldReward = gold;
    quest.idItem = item;
    return quest;
}

class QuestTest : public rewards_test::RewardsFixture {};

// Sets each kind's counter one below the target and then exactly on it, so reaching the target is
// enough to finish. Counters of earlier rows stay at 1000, so a kind that reads one of those would
// show "1000 / 1000" instead of 999. The line groups its digits with a comma, while the progress
// text does not.
TEST_F(QuestTest, EveryKindReadsItsOwnCounterAndLine) {
    struct Case {
        QuestType type;
        std::string_view counter;
        const char* line;
    };
    const Case cases[] = {
        {QuestType::Combo, PrefsKey::COMBO_MAX, "Achieve 1,000 Combo"},
        {QuestType::Point, PrefsKey::POINT_MAX, "Achieve 1,000 Points collected after playing a Song"},
        {QuestType::PlayFinishSong, PrefsKey::FINISH_SONG_COUNT, "Finish 1,000 Song."},
        {QuestType::CollectSong, PrefsKey::COLLECT_SONG_COUNT, "You've collected this 1,000 Song."},
        {QuestType::SlideNode, PrefsKey::SLIDE_SUCCESS_COUNT, "Slash 1,000 Node ! "},
        {QuestType::MissNode, PrefsKey::MISS_COUNT, "Miss 1,000 Node ! "},
        {QuestType::PVP, PrefsKey::PVP_WIN_COUNT, "Play and Win 1,000 PVP"},
        {QuestType::ChampionLeague, PrefsKey::WIN_CHAMPIONS_LEAGUE, "Play and Win 1,000 Champions League"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QuestInfo quest = MakeQuest(1, c.type, 1000);
        EXPECT_EQ(quests::GetContent(quest), c.line);
        engine::PlayerPrefs::SetInt(c.counter, 999);
        EXPECT_EQ(quests::GetProgress(quest), "999 / 1000");
        EXPECT_FALSE(quests::IsFinish(quest));
        engine::PlayerPrefs::SetInt(c.counter, 1000);
        EXPECT_TRUE(quests::IsFinish(quest));
    }
    // This kind has no counter. Its progress of 0 equals its target of 0, yet it must not count as
    // finished, so a plain comparison of the two numbers is not enough.
    const QuestInfo unknown = MakeQuest(2, QuestType::Delete, 0);
    EXPECT_EQ(quests::GetContent(unknown), "Daily quest content is empty!");
    EXPECT_EQ(quests::GetProgress(unknown), "0 / 0");
    EXPECT_FALSE(quests::IsFinish(unknown));
}

// The language is switched on a shared instance, so the order of the checks matters. The same
// quest is read in Japanese and again in English, which shows that the title is looked up on each
// call rather than fixed once.
TEST_F(QuestTest, ShippedTitlesAreTranslatedAndOthersShownAsAuthored) {
    QuestInfo shipped = MakeQuest(1, QuestType::Combo, 30);
    shipped.title = "Warm-up Streak";
    engine::Localization::GetInstance().SetCurrentLanguage("Japanese");
    EXPECT_EQ(GetQuestTitle(shipped), "ウォームアップ連続");
    EXPECT_EQ(GetQuestTitle(MakeQuest(2, QuestType::Combo, 30)), "Quest 2");
    engine::Localization::GetInstance().SetCurrentLanguage("English");
    EXPECT_EQ(GetQuestTitle(shipped), "Warm-up Streak");
}

// The manager's counters are written through to the store, so a fresh manager (a restart) goes on
// from them; an endless song does not count as finished.
TEST_F(QuestTest, CountersGrowFromTheEventsAndSurviveARestart) {
    // One round of events, sent once to each of the two managers. The two slice events carry
    // different numbers, but the counter grows by one per event and ignores their values.
    auto hearPlay = [] {
        GameEventManager::NewComboEvent.Invoke(40);
        GameEventManager::NewComboEvent.Invoke(25);  // lower than the best: kept at 40
        GameEventManager::NewPointEvent.Invoke(120000);
        GameEventManager::PlayerSliceNodeEvent.Invoke(100);
        GameEventManager::PlayerSliceNodeEvent.Invoke(130);
        GameEventManager::PlayerMissnodeEvent.Invoke();
        GameEventManager::CollectNewSongEvent.Invoke(3);
        GameEventManager::WinPvpEvent.Invoke();
        GameEventManager::WinChampionsLeagueEvent.Invoke();
        GameEventManager::SongEndedEvent.Invoke();
    };
    engine::GameObject* first = engine::GameObject::Create("QuestManager");
    first->AddComponent<QuestManager>();
    engine.StepFrames(clock, 1);
    hearPlay();
    engine::Destroy(first);
    // The object is gone only after a frame has been stepped. The check below makes sure that the
    // first manager no longer listens; otherwise both would count the second round.
    engine.StepFrames(clock, 1);
    ASSERT_EQ(QuestManager::GetInstance(), nullptr);

    // The first round ran without this GameManager and its ended song still counts. The second
    // round has one, which is needed to mark the song as endless afterwards.
    engine::GameObject* session = engine::GameObject::Create("GameManager");
    GameManager* manager = session->AddComponent<GameManager>();
    engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    engine.StepFrames(clock, 1);
    hearPlay();
    manager->IsEndless = true;
    GameEventManager::SongEndedEvent.Invoke();  // endless: not counted

    using P = PrefsKey;
    // The best combo and best score keep the highest value, so repeating the round leaves them at
    // 40 and 120000. The others add up over both rounds: two slices each time give 4, one miss
    // each time gives 2. Three songs ended, but the endless one is left out, which gives 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::COMBO_MAX), 40);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::POINT_MAX), 120000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::SLIDE_SUCCESS_COUNT), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::MISS_COUNT), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::COLLECT_SONG_COUNT), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::PVP_WIN_COUNT), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::WIN_CHAMPIONS_LEAGUE), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::FINISH_SONG_COUNT), 2);
}

// Follows two quests from unfinished to collected, checking the result, the gold and the session's
// count of quests still waiting after each step.
TEST_F(QuestTest, CollectPaysOnceWithItsItemAndTheSessionCountsWhatIsLeft) {
    GameDataScriptable data = catalogue_test::MakeValidCatalogue();
    // Both quests use the combo counter, with targets 100 and 200, so a single value of 250
    // finishes both. Item 43 is found in the catalogue, while 999 is not.
    data.quests = {MakeQuest(7, QuestType::Combo, 100, 500, 43), MakeQuest(8, QuestType::Combo, 200, 900, 999)};
    DataManager& manager = MakeData(std::move(data));
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine.StepFrames(clock, 1);
    // The references point into the manager's own data because the local copy has been moved from.
    const QuestInfo& withItem = manager.GetGameData().quests[0];
    const QuestInfo& unknownItem = manager.GetGameData().quests[1];

    // With no combo saved yet, the collect is refused and must leave the gold untouched.
    EXPECT_EQ(quests::CollectQuest(withItem).result, quests::CollectResult::NotFinished);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 0);

    // A best combo from before the quest counts.
    engine::PlayerPrefs::SetInt(PrefsKey::COMBO_MAX, 250);
    EXPECT_EQ(GameManager::GetInstance()->QuestFinishCount(), 2);
    const quests::CollectOutcome paid = quests::CollectQuest(withItem);
    EXPECT_EQ(paid.result, quests::CollectResult::Paid);
    EXPECT_EQ(paid.gold, 500);
    ASSERT_NE(paid.item, nullptr);
    EXPECT_TRUE(paid.item->IsUnlock());
    // The taken mark is stored under a key made from the quest id, so collecting quest 7 leaves
    // quest 8 open and the count drops from 2 to 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuestTakedKey(7)), 1);
    EXPECT_EQ(GameManager::GetInstance()->QuestFinishCount(), 1);

    EXPECT_EQ(quests::CollectQuest(withItem).result, quests::CollectResult::AlreadyTaken);
    // The second attempt adds nothing: the gold stays at 500 instead of rising to 1000.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 500);

    // An item id that names nothing pays the cash only.
    const quests::CollectOutcome cashOnly = quests::CollectQuest(unknownItem);
    EXPECT_EQ(cashOnly.result, quests::CollectResult::Paid);
    EXPECT_EQ(cashOnly.item, nullptr);
    // The gold is the sum of both rewards, 500 + 900. The missing item does not block the payment
    // or keep the quest in the waiting count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 1400);
    EXPECT_EQ(GameManager::GetInstance()->QuestFinishCount(), 0);
}

}  // namespace
