/*
 * Checks the rules of an eight-slot knockout and its JSON form, with no engine involved. A league
 * is started, paired once with UpdateChampIDMatch, and then driven by OnMatchEnd, which takes the
 * player's result, settles the other matches from the random source and leaves the next opponent
 * ready. Losers stay in the champions list with isPlaying cleared, so slot numbers keep their
 * meaning through all the rounds. The store test takes such a bracket through text and back, then
 * damages the text in several ways.
 */
#include "versus/ChampionLeague.h"
#include "versus/LeagueStore.h"

#include <gtest/gtest.h>

#include <set>

#include <string>
#include <vector>

namespace {

// Builds a running league with a stake of 100 and entrants named Bot0, Bot1 and so on in the order
// drawn. The draws come from the caller's generator, so that is where the seed counts. The counter
// is a local captured by reference, so the draw function must not be kept after Start returns.
ChampionLeague StartLeague(uint64_t seed, SeededRandom& random) {
    ChampionLeague league;
    int drawn = 0;
    league.Start(100, {"Me", "avatar_me"},
                 [&drawn] { return ChampionLeague::Entrant{"Bot" + std::to_string(drawn++), "avatar_bot"}; },
                 random);
    league.IsProcessing = true;
    (void)seed;
    return league;
}

// GetWinChamp gives the entrants still in the knockout, so its size goes 8, 4, 2, 1 as rounds are
// settled.
int32_t CountPlaying(ChampionLeague& league) {
    return static_cast<int32_t>(league.GetWinChamp().size());
}

TEST(ChampionLeague, StartsWithThePlayerInADrawnSlotAndSevenEntrants) {
    std::vector<int32_t> slots;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        SeededRandom random(seed);
        ChampionLeague league = StartLeague(seed, random);
        ASSERT_EQ(league.champions.size(), 8u);
        EXPECT_EQ(league.bet, 100);
        EXPECT_EQ(league.roundCount, 0);
        for (int32_t i = 0; i < 8; ++i) {
            // An entrant's index in the list is also its idSlot, and the pairing arithmetic in the
            // tests below relies on that.
            const ChampionInfo& champ = league.champions[size_t(i)];
            EXPECT_EQ(champ.idSlot, i);
            EXPECT_EQ(champ.isMainPlayer, i == league.idSlotPlayer);
            EXPECT_TRUE(champ.isPlaying);
            EXPECT_EQ(champ.winStreak, 0);
        }
        EXPECT_EQ(league.GetMainChamp()->Name, "Me");
        slots.push_back(league.idSlotPlayer);
    }
    // Shows that the player's slot is drawn and not fixed: 40 seeds must reach at least five of
    // the eight slots.
    EXPECT_GT(std::set<int32_t>(slots.begin(), slots.end()).size(), 4u);
}

// Opponents follow from the slot number alone. For a player in slot 5, the first is slot 4 (5 ^
// 1), the second comes from pair 3 (5 / 2 = 2, 2 ^ 1 = 3), so slot 6 or 7, and the finalist comes
// from half 0 (5 / 4 = 1, 1 ^ 1 = 0), so slots 0 to 3.
TEST(ChampionLeague, PairsEachRoundAndFlipsTheOtherMatches) {
    for (uint64_t seed = 0; seed < 60; ++seed) {
        SeededRandom random(seed);
        ChampionLeague league = StartLeague(seed, random);
        // Needed once, before the first opponent is asked for. The later rounds get theirs with no
        // further call here, since OnMatchEnd has prepared them.
        league.UpdateChampIDMatch();
        const int32_t me = league.idSlotPlayer;
        // First round: the other slot of the player's pair of slots.
        ASSERT_NE(league.GetOpponent(), nullptr);
        EXPECT_EQ(league.GetOpponent()->idSlot, me ^ 1);

        // The result says whether the player's league is over, so it is false for a win, even in
        // the final.
        EXPECT_FALSE(league.OnMatchEnd(true, random));
        EXPECT_TRUE(league.IsProcessing);
        EXPECT_EQ(CountPlaying(league), 4);
        // One winner from each other first-round pair.
        for (int32_t pair = 0; pair < 4; ++pair) {
            const int32_t in = int32_t(league.champions[size_t(2 * pair)].isPlaying) +
                               int32_t(league.champions[size_t(2 * pair + 1)].isPlaying);
            EXPECT_EQ(in, 1) << "pair " << pair;
        }
        EXPECT_FALSE(league.champions[size_t(me ^ 1)].isPlaying);
        // Second round: the winner of the neighbouring pair of slots.
        ASSERT_NE(league.GetOpponent(), nullptr);
        EXPECT_EQ(league.GetOpponent()->idSlot / 2, (me / 2) ^ 1);
        // The other entrants' wins are counted too, so whoever comes out of the neighbouring pair
        // has one.
        EXPECT_EQ(league.GetOpponent()->winStreak, 1);

        EXPECT_FALSE(league.OnMatchEnd(true, random));
        EXPECT_EQ(CountPlaying(league), 2);
        ASSERT_NE(league.GetOpponent(), nullptr);
        EXPECT_EQ(league.GetOpponent()->idSlot / 4, (me / 4) ^ 1);  // the final: the other half

        EXPECT_FALSE(league.OnMatchEnd(true, random));
        EXPECT_TRUE(league.IsProcessing);  // until the winner popup is closed
        ASSERT_EQ(CountPlaying(league), 1);
        EXPECT_EQ(league.GetMainChamp()->winStreak, 3);
        // With one entrant left there is nobody to meet, so callers must expect null here.
        EXPECT_EQ(league.GetOpponent(), nullptr);
    }
}

// A loss still settles the round's other matches. Losing in rounds one, two and three leaves 4, 2
// and 1 entrants (4 >> lossRound), the last being the one who beat the player in the final.
TEST(ChampionLeague, ALossInAnyRoundEndsThePlayersLeague) {
    for (int lossRound = 0; lossRound < 3; ++lossRound) {
        SeededRandom random(uint64_t(lossRound) + 100);
        ChampionLeague league = StartLeague(0, random);
        league.UpdateChampIDMatch();
        for (int round = 0; round < lossRound; ++round)
            ASSERT_FALSE(league.OnMatchEnd(true, random));
        // Taken before the loss is reported, because OnMatchEnd changes the pairing that
        // GetOpponent reads.
        const int32_t opponentSlot = league.GetOpponent()->idSlot;
        EXPECT_TRUE(league.OnMatchEnd(false, random));
        EXPECT_FALSE(league.IsProcessing);
        EXPECT_FALSE(league.GetMainChamp()->isPlaying);
        // The streak keeps the rounds won before the loss; losing does not reset it.
        EXPECT_EQ(league.GetMainChamp()->winStreak, lossRound);
        EXPECT_TRUE(league.GetChampBySlot(opponentSlot)->isPlaying);
        EXPECT_EQ(CountPlaying(league), 4 >> lossRound);
    }
}

TEST(ChampionLeague, RoundNamesAndThePrize) {
    ChampionLeague league;
    const char* names[] = {"Unknows Round", "First Round", "Seconds Round", "Last Round", "Unknows Round"};
    // Rounds 1 to 3 have names. 0, before the first round, and 4, past the last, both get the
    // fallback text.
    for (int32_t round = 0; round <= 4; ++round) {
        league.roundCount = round;
        EXPECT_EQ(league.RoundName(), names[round]);
        EXPECT_EQ(league.IsLastRound(), round == 3);
    }
    league.bet = 100;
    // The figure equals eight stakes of 100, less a tenth: 800 - 80 = 720.
    EXPECT_EQ(league.TotalCashWin(), 720);
}

TEST(LeagueStore, KeepsTheWholeBracketAndRefusesBrokenOnes) {
    SeededRandom random(7);
    ChampionLeague league = StartLeague(7, random);
    // Quotes need escaping and the Cyrillic and Hangul letters are multi-byte, so the name tests
    // the writer and the reader together.
    league.champions[2].Name = "Ёжик \"quoted\" 민준";
    league.UpdateChampIDMatch();
    league.OnMatchEnd(true, random);
    // The damaged texts below look for a round count of 1, so it is set by hand; this test never
    // goes through AddRound.
    league.roundCount = 1;
    std::string error;
    const std::optional<ChampionLeague> back = versus::LeagueFromJson(versus::LeagueToJson(league), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, league);

    const std::string good = versus::LeagueToJson(league);
    // Changes only the first match in a copy of the good text. The check inside catches a field
    // that is written differently, which would otherwise leave the text undamaged.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Besides text that is empty, incomplete or cut short, these hold a round out of range, a
    // number given as a string, a slot that no longer fits its place, a negative stake and a
    // bracket without a player.
    const std::vector<std::string> broken = {
        "",
        "[]",
        "{\"isProcessing\":true}",
        good.substr(0, good.size() / 2),
        replaced("\"roundCount\":1", "\"roundCount\":9"),
        replaced("\"roundCount\":1", "\"roundCount\":\"1\""),
        replaced("\"idSlot\":3", "\"idSlot\":4"),
        replaced("\"bet\":100", "\"bet\":-5"),
        replaced("\"isMainPlayer\":true", "\"isMainPlayer\":false"),
    };
    for (const std::string& text : broken) {
        // Cleared each time, so every text has to give its own reason for being refused.
        error.clear();
        EXPECT_FALSE(versus::LeagueFromJson(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
