// tarvelle rewards as a script uses it: each operation's change in JSON, refusals with exit 1 and
// nothing changed, the free spins of a day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

// Drives the rewards subcommand through separate processes that share one data folder, so cash,
// owned items and used-up spins must persist between calls. The Rewards helper asks for JSON each
// time and returns it with the exit code and error text, while SetCash funds a test through the
// prefs subcommand. Within a test the steps build on each other and cannot be reordered.
const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

struct Outcome {
    int code = -1;
    nlohmann::json change;
    std::string err;
};

Outcome Rewards(const testkit::TempFolder& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data.Path().string(), "rewards"});
    args.push_back("--json");
    testkit::ChildProcess child(kTarvelle, args);
    Outcome outcome;
    outcome.code = child.ExitCode();
    outcome.err = child.Err();
    // With exceptions turned off, output that is not JSON gives a discarded value instead of
    // throwing, so the caller still gets the exit code and error text.
    outcome.change = nlohmann::json::parse(child.Out(), nullptr, false);
    return outcome;
}

// A failed ASSERT returns from this helper only; the calling test carries on.
void SetCash(const testkit::TempFolder& data, int cash) {
    testkit::ChildProcess child(kTarvelle, {"--data-dir", data.Path().string(), "prefs", "set", "p_gold", std::to_string(cash)});
    ASSERT_EQ(child.ExitCode(), 0) << child.Err();
}

TEST(RewardsCommandTest, EachOperationPrintsWhatChangedAndARefusalChangesNothing) {
    testkit::TempFolder data;
    const Outcome daily = Rewards(data, {"daily"});
    ASSERT_EQ(daily.code, 0) << daily.err;
    EXPECT_EQ(daily.change["cash"]["before"], 0);
    EXPECT_EQ(daily.change["cash"]["after"], 100);

    const Outcome again = Rewards(data, {"daily"});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("Out of turn !"), std::string::npos) << again.err;
    // A refusal still prints its JSON, with the cash as it stands.
    EXPECT_EQ(again.change["cash"]["after"], 100);

    const Outcome poor = Rewards(data, {"buy", "502"});
    EXPECT_EQ(poor.code, 1);
    EXPECT_EQ(poor.change["cash"]["after"], 100);
    EXPECT_TRUE(poor.change["unlocked"].empty());

    SetCash(data, 2000);
    const Outcome bought = Rewards(data, {"buy", "502"});
    ASSERT_EQ(bought.code, 0) << bought.err;
    // 2000 less the price of 1500. The 100 held before was too little, hence the earlier refusal.
    EXPECT_EQ(bought.change["cash"]["after"], 500);
    ASSERT_EQ(bought.change["unlocked"].size(), 1u);
    EXPECT_EQ(bought.change["unlocked"][0]["id"], 502);
    EXPECT_EQ(bought.change["equipped"]["equipnodeskin"], "Paper Lantern");
    EXPECT_EQ(Rewards(data, {"buy", "502"}).code, 1);  // bought once

    EXPECT_EQ(Rewards(data, {"equip", "403"}).code, 1);  // a locked avatar
    // Item 501 was never bought here, yet it can be worn, unlike the locked 403.
    const Outcome worn = Rewards(data, {"equip", "501"});
    ASSERT_EQ(worn.code, 0) << worn.err;
    EXPECT_EQ(worn.change["equipped"]["equipnodeskin"], "Prism");

    const Outcome unfinished = Rewards(data, {"quest", "collect", "1"});
    EXPECT_EQ(unfinished.code, 1);
    EXPECT_NE(unfinished.err.find("0 / 30"), std::string::npos) << unfinished.err;
}

TEST(RewardsCommandTest, ThreeFreeSpinsADayThenNone) {
    testkit::TempFolder data;
    for (int i = 0; i < 3; ++i) {
        // Seeds 40, 41 and 42 fix the random source of each spin, so runs are repeatable.
        const Outcome spin = Rewards(data, {"spin", "--free", "--seed", std::to_string(40 + i)});
        ASSERT_EQ(spin.code, 0) << i << spin.err;
        EXPECT_TRUE(spin.change.contains("gift")) << spin.change.dump();
    }
    const Outcome fourth = Rewards(data, {"spin", "--free"});
    EXPECT_EQ(fourth.code, 1);
    EXPECT_NE(fourth.err.find("no free spin is left today"), std::string::npos) << fourth.err;
}

}  // namespace
