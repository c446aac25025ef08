/*
 * Runs the league component inside a small engine and checks that its state in memory and the JSON
 * it keeps in the preferences agree. The tests start a league, raise the game's static events as
 * the screens would, and read the stored text back through LeagueFromJson. The preference store
 * and the random source are process-wide, so the fixture replaces both before each test and undoes
 * that afterwards. Time moves only when a test steps a frame on the manual clock.
 */
#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "versus/ChampionLeagueData.h"
#include "versus/LeagueStore.h"
#include "versus/MatchRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using E = GameEventManager;

// Member order matters: the engine is built on the clock, so the clock is declared first and
// outlives it. The store is declared earlier still and is therefore destroyed after the engine.
class ChampionLeagueDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        // SetStore hands back the store that was in use, which TearDown needs to put it back.
        previous = engine::PlayerPrefs::SetStore(store.get());
        versus::SetRandom(std::make_unique<SeededRandom>(5));
    }
    void TearDown() override {
        versus::SetRandom(nullptr);
        // The in-memory store dies with the fixture, so PlayerPrefs must stop pointing at it
        // before then.
        engine::PlayerPrefs::SetStore(previous);
    }

    // Steps one frame before handing the component out, so tests see it after its first frame. The
    // pointer does not own anything: the game object holds the component, and destroying that
    // object ends its use.
    ChampionLeagueData* Start() {
        auto* league = engine::GameObject::Create("League")->AddComponent<ChampionLeagueData>();
        engine.StepFrames(clock, 1);
        return league;
    }
    // Reads the store directly, not the component, so it shows what a later start of the game
    // would find. The result is empty when the text does not parse, and the reason is dropped.
    std::optional<ChampionLeague> Stored() const {
        std::string error;
        return versus::LeagueFromJson(store->GetString(StoredKey::CHAMPION_LEAGUE), error);
    }

    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

// One component goes through all the stages in turn, so each StartChampionLeague must also wipe
// what the previous stage left. The fourth stage expects a stored round count of 2 straight after
// a stage that ended at 1.
TEST_F(ChampionLeagueDataTest, EveryWayOutEndsTheLeagueAndIsStored) {
    // wonRounds is how many matches are won before leave raises the event that ends the league.
    struct Stage {
        const char* name;
        int wonRounds;
        std::function<void()> leave;
    };
    const Stage stages[] = {
        {"quit on the board before a match", 0, [] { E::ChampionFinishEvent.Invoke(); }},
        {"quit in the play of the first match", 0, [] { E::ChampionPlayerQuitInGame.Invoke(); }},
        {"quit in the play after a won round", 1, [] { E::ChampionPlayerQuitInGame.Invoke(); }},
        {"quit on the board after two won rounds", 2, [] { E::ChampionFinishEvent.Invoke(); }},
        {"lost the second round", 1, [] { E::ChampionMatchEndEvent.Invoke(false); }},
        {"closed the winner popup", 3, [] { E::ChampionFinishEvent.Invoke(); }},
    };
    ChampionLeagueData* league = Start();
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        league->StartChampionLeague(100);
        league->SetProcessing(true);
        league->UpdateChampIDMatch();
        // Winning a match and moving to the next round are separate calls. Two passes must store a
        // round count of 2, so the pair together counts one round.
        for (int round = 0; round < stage.wonRounds; ++round) {
            E::ChampionMatchEndEvent.Invoke(true);
            league->AddRound();
        }
        // Checked before leaving, so the stage proves that its own event ended the league. After
        // three wins the league must still be running, because only closing the popup ends it.
        ASSERT_TRUE(league->IsProcessing());
        ASSERT_TRUE(Stored() && Stored()->IsProcessing);
        EXPECT_EQ(Stored()->roundCount, stage.wonRounds);
        stage.leave();
        EXPECT_FALSE(league->IsProcessing());
        // No frame is stepped between the event and these reads, so the league has to be ended and
        // written within the event call itself.
        ASSERT_TRUE(Stored());
        EXPECT_FALSE(Stored()->IsProcessing);
        EXPECT_EQ(Stored()->champions, league->GetChampions());  // the bracket as it ended
    }
}

TEST_F(ChampionLeagueDataTest, AStakeIsTakenOnlyFromEnoughCashAndABrokenStoredLeagueIsNone) {
    // No session here: nothing can be taken, and the league starts all the same.
    ChampionLeagueData* league = Start();
    league->StartChampionLeague(100);
    EXPECT_EQ(league->GetLeague().bet, 100);
    EXPECT_EQ(league->GetChampions().size(), 8u);
    // The first component goes, and a frame runs, before the stored text is replaced. A write from
    // it therefore cannot land on top of the broken text.
    engine::Destroy(&league->GetGameObject());
    engine.StepFrames(clock, 1);

    // The text breaks off inside the champions array, after isProcessing has already been given as
    // true. A half-read league must not count as a running one.
    store->SetString(StoredKey::CHAMPION_LEAGUE, "{\"isProcessing\":true,\"champions\":[");
    ChampionLeagueData* restarted = Start();
    EXPECT_FALSE(restarted->IsProcessing());
    EXPECT_TRUE(restarted->GetChampions().empty());
    // The unreadable text stays until a league is written over it.
    EXPECT_EQ(store->GetString(StoredKey::CHAMPION_LEAGUE), "{\"isProcessing\":true,\"champions\":[");
}

}  // namespace
