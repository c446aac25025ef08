// The versus commands run as the built program: a PvP match and whole leagues played through the
// song list's buttons and the versus screens, what they cost and pay, and a league that survives the
// program being killed between two rounds.
#include <gtest/gtest.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <set>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"
#include "versus/LeagueStore.h"

namespace {

const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";
const std::string kHolder = TARVELLE_TEST_BINARY_DIR "/tests/league_round_holder";

struct CommandRun {
    int exitCode = -1;
    nlohmann::json out;
    std::string err;
};

CommandRun Tarvelle(const std::filesystem::path& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data.string()});
    testkit::ChildProcess child(kTarvelle, args);
    CommandRun run;
    run.exitCode = child.ExitCode();
    run.err = child.Err();
    if (run.exitCode == 0 && !child.Out().empty())
        run.out = nlohmann::json::parse(child.Out(), nullptr, false);
    return run;
}

// A player who may enter both modes: a name, cash, and 21 stars (seven three-star songs).
void PreparePlayer(const std::filesystem::path& data) {
    const std::vector<std::vector<std::string>> settings = {
        {"p_gold", "1000"}, {"p_name", "Tester"}, {"changename", "1"}, {"enabletutorial", "0"}};
    for (const auto& setting : settings)
        ASSERT_EQ(Tarvelle(data, {"prefs", "set", setting[0], setting[1]}).exitCode, 0);
    for (int id = 1; id <= 7; ++id)
        ASSERT_EQ(Tarvelle(data, {"prefs", "set", "SongAchievementStar2" + std::to_string(id), "3", "--int"}).exitCode,
                  0);
}

TEST(VersusCommands, APvpMatchMissingEveryWaveIsLostAndCostsItsBetAndALife) {
    testkit::TempFolder data;
    PreparePlayer(data.Path());
    const CommandRun run = Tarvelle(data.Path(), {"autoplay", "--mode", "pvp", "--seed", "3", "--miss-every", "1", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json& out = run.out;
    EXPECT_FALSE(out["playerWon"]);
    EXPECT_EQ(out["player"]["points"], 0);
    EXPECT_EQ(out["winner"], out["opponent"]["name"]);
    EXPECT_EQ(out["cashChange"], -100);
    EXPECT_EQ(out["player"]["gold"], 100);  // " - 100" on the player's side
    EXPECT_EQ(out["opponent"]["gold"], 180);
    EXPECT_EQ(out["livesBefore"].get<int>() - out["livesAfter"].get<int>(), 1);
    EXPECT_GE(out["searchSeconds"].get<int>(), 5);
    EXPECT_LE(out["searchSeconds"].get<int>(), 8);

    // A clean match pays its winnings once: the net is +80 for a win, -100 for a loss.
    const CommandRun clean = Tarvelle(data.Path(), {"autoplay", "--mode", "pvp", "--seed", "4", "--song", "12", "--json"});
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out["song"], 12);
    EXPECT_EQ(clean.out["cashChange"], clean.out["playerWon"].get<bool>() ? 80 : -100);
    EXPECT_EQ(clean.out["playerWon"], clean.out["player"]["points"] > clean.out["opponent"]["points"]);
}

// The bracket a league run printed holds together: four, two, then one match; each round's
// entrants are the winners of the round before; the player's match is the one played.
void ExpectBracketHolds(const nlohmann::json& rounds, size_t firstRound) {
    std::set<std::string> winners;
    for (size_t r = 0; r < rounds.size(); ++r) {
        const nlohmann::json& matches = rounds[r]["matches"];
        EXPECT_EQ(matches.size(), size_t(4) >> (firstRound + r)) << "round " << r;
        std::set<std::string> entrants;
        int played = 0;
        for (const nlohmann::json& match : matches) {
            for (const std::string& name : match["entrants"])
                entrants.insert(name);
            played += match["played"].get<bool>() ? 1 : 0;
            const std::string winner = match["winner"];
            EXPECT_TRUE(winner == match["entrants"][0] || winner == match["entrants"][1]);
        }
        EXPECT_EQ(played, 1);
        if (r > 0) {
            for (const std::string& name : entrants)
                EXPECT_TRUE(winners.count(name)) << name << " in round " << r;
        }
        winners.clear();
        for (const nlohmann::json& match : matches)
            winners.insert(match["winner"].get<std::string>());
    }
}

TEST(VersusCommands, ALeagueCostsItsStakeAndTwoLivesPaysTheChampionAndRepeatsForItsSeed) {
    // Whether every match is won depends on the draws (a winning opponent may outscore a flawless
    // play), so seeds are tried until one wins; each lost league must have cost exactly its stake.
    std::optional<nlohmann::json> won;
    uint64_t wonSeed = 0;
    for (uint64_t seed = 1; seed <= 8 && !won; ++seed) {
        testkit::TempFolder data;
        PreparePlayer(data.Path());
        const CommandRun run = Tarvelle(data.Path(), {"league", "--seed", std::to_string(seed), "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json& out = run.out;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + out.dump());
        EXPECT_EQ(out["livesBefore"].get<int>() - out["livesAfter"].get<int>(), 2);
        EXPECT_EQ(out["entrants"][out["playerSlot"].get<size_t>()], "Tester");
        ExpectBracketHolds(out["rounds"], 0);
        // A league match pays nothing of its own; the won final shows the prize it paid.
        for (const nlohmann::json& round : out["rounds"]) {
            const bool wonFinal = round["round"] == "Last Round" && round["player"]["isWin"] == true;
            EXPECT_EQ(round["player"]["gold"], wonFinal ? 720 : 0);
            EXPECT_EQ(round["opponent"]["gold"], 0);
        }
        if (!out["playerWon"]) {
            EXPECT_EQ(out["cashChange"], -100);
            EXPECT_FALSE(out["rounds"].back()["player"]["isWin"]);
            continue;
        }
        EXPECT_EQ(out["cashChange"], -100 + 720);
        EXPECT_EQ(out["winner"], "Tester");
        ASSERT_EQ(out["rounds"].size(), 3u);
        EXPECT_EQ(out["rounds"][2]["round"], "Last Round");
        won = out;
        wonSeed = seed;
    }
    ASSERT_TRUE(won) << "no seed of 1 to 8 won a league";

    testkit::TempFolder again;
    PreparePlayer(again.Path());
    const CommandRun repeat = Tarvelle(again.Path(), {"league", "--seed", std::to_string(wonSeed), "--json"});
    ASSERT_EQ(repeat.exitCode, 0) << repeat.err;
    EXPECT_EQ(repeat.out, *won);
}

TEST(VersusCommands, ALeagueKilledBetweenTwoRoundsResumesWithTheSameBracket) {
    testkit::TempFolder data;
    PreparePlayer(data.Path());
    testkit::ChildProcess holder(kHolder, {data.Path().string(), "1"});
    ASSERT_TRUE(holder.IsRunning());
    holder.Pump(std::chrono::minutes(5), 1);
    const std::string stored = holder.Out();
    ASSERT_FALSE(stored.empty()) << holder.Err();
    holder.Kill(SIGKILL);
    holder.Wait();

    std::string error;
    const std::optional<ChampionLeague> killed = versus::LeagueFromJson(stored, error);
    ASSERT_TRUE(killed) << error << "\n" << stored;
    ASSERT_TRUE(killed->IsProcessing);
    EXPECT_EQ(killed->roundCount, 1);
    const ChampionLeague& bracket = *killed;

    // The game started again finds the league: the board reopens and the second round is played.
    const CommandRun resumed = Tarvelle(data.Path(), {"league", "--seed", "2", "--json"});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    const nlohmann::json& out = resumed.out;
    EXPECT_TRUE(out["resumed"]);
    EXPECT_EQ(out["playerSlot"], bracket.idSlotPlayer);
    for (int32_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(out["entrants"][size_t(slot)], bracket.champions[size_t(slot)].Name);
    ASSERT_GE(out["rounds"].size(), 1u);
    EXPECT_EQ(out["rounds"][0]["round"], "Seconds Round");
    ExpectBracketHolds(out["rounds"], 1);
    std::set<std::string> stillIn;
    for (const ChampionInfo& champ : bracket.champions)
        if (champ.isPlaying)
            stillIn.insert(champ.Name);
    for (const nlohmann::json& match : out["rounds"][0]["matches"])
        for (const std::string& name : match["entrants"])
            EXPECT_TRUE(stillIn.count(name)) << name;
    // Nothing more is charged on the way back: no stake, no lives.
    EXPECT_EQ(out["livesBefore"], out["livesAfter"]);
    EXPECT_EQ(out["cashChange"], out["playerWon"].get<bool>() ? 720 : 0);
}

}  // namespace
