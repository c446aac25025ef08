#include "core/GameEventManager.h"
#include "play/PointCalculate.h"
#include "play/StarCalculate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What the player's calculator announced.
struct Heard {
    std::vector<int32_t> plus;
    std::vector<std::pair<int32_t, int32_t>> rates;
};

class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEventManager::PlusPointEvent.AddListener(&listener,
                                                     [this](int32_t p) { heard.plus.push_back(p); });
        GameEventManager::RatePointChangeEvent.AddListener(
            &listener, [this](int32_t rate, int32_t distance) { heard.rates.emplace_back(rate, distance); });
    }
    void TearDown() override {
        GameEventManager::PlusPointEvent.RemoveListenersOf(&listener);
        GameEventManager::RatePointChangeEvent.RemoveListenersOf(&listener);
    }

    // Plays a script the way the session feeds the calculator: 'P' a Perfect slice and 'G' a Great
    // one (the streak grows by one), 'M' a miss (NewCombo(0)), 'B' a cut bomb (the streak is broken
    // but the calculator hears nothing). Starts from `streak` and returns the streak reached.
    static int32_t Play(PointCalculate& calc, const std::string& script, int32_t streak = 0) {
        for (char c : script) {
            if (c == 'M' || c == 'B') {
                streak = 0;
                if (c == 'M')
                    calc.NewCombo(0, false);
            } else {
                calc.NewCombo(++streak, c == 'P');
            }
        }
        return streak;
    }

    engine::Object listener;
    Heard heard;
};

std::string Repeat(char c, int n) {
    return std::string(static_cast<size_t>(n), c);
}

TEST_F(ScoreTest, ScriptsScoreTheirPointsAndRate) {
    struct Case {
        const char* name;
        std::string script;
        int32_t point;
        int32_t rate;
    };
    const std::vector<Case> cases = {
        {"ten Perfects", Repeat('P', 10), 30000, 1},
        {"the eleventh Perfect doubles", Repeat('P', 11), 36000, 2},
        {"Greats score a third", Repeat('G', 11), 12000, 2},
        {"40 Perfects", Repeat('P', 40), 270000, 4},
        {"a miss adds nothing", Repeat('P', 40) + "M", 270000, 1},
        {"the slice after a miss scores 3000", Repeat('P', 40) + "MP", 273000, 1},
        {"a bomb keeps the rate until the next slice", Repeat('P', 15) + "B", 60000, 2},
        {"the slice after a bomb scores at 1", Repeat('P', 15) + "BP", 63000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointCalculate calc;
        Play(calc, c.script);
        EXPECT_EQ(calc.GetPoint(), c.point);
        EXPECT_EQ(calc.GetRate(), c.rate);
    }
}

TEST_F(ScoreTest, EleventhPerfectAnnouncesRateTwoAndAMissAnnouncesOne) {
    PointCalculate calc;
    const int32_t streak = Play(calc, Repeat('P', 11));
    EXPECT_EQ(heard.plus.back(), 6000);
    EXPECT_EQ(heard.rates.back(), std::make_pair(2, 20));

    Play(calc, Repeat('P', 29), streak);  // a streak of 40
    const size_t plusBefore = heard.plus.size();
    heard.rates.clear();
    calc.NewCombo(0, false);
    calc.NewCombo(0, false);  // 1 is announced on every short streak, changed or not
    EXPECT_EQ(heard.rates, (std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {1, 10}}));
    EXPECT_EQ(heard.plus.size(), plusBefore);
    calc.NewCombo(1, true);
    EXPECT_EQ(heard.plus.back(), 3000);
}

// The multiplier of every slice of a long unbroken streak, and the one announcement of each rise.
TEST_F(ScoreTest, MultiplierLadder) {
    struct Step {
        int32_t lastStreak;  // the rate holds up to this streak
        int32_t rate;
        int32_t toNext;  // combos announced with the rate
    };
    const std::vector<Step> ladder = {{10, 1, 10},   {30, 2, 20},    {50, 4, 20},    {70, 6, 20},
                                      {100, 8, 30},  {150, 12, 50},  {200, 17, 50},  {250, 22, 50},
                                      {300, 27, 50}, {400, 35, 100}, {500, 45, 100}, {700, 60, 10}};
    PointCalculate calc;
    int32_t streak = 0;
    int64_t expectedPoint = 0;
    for (const Step& step : ladder) {
        const int32_t firstStreak = streak + 1;
        for (; streak < step.lastStreak;) {
            heard.rates.clear();
            calc.NewCombo(++streak, true);
            ASSERT_EQ(calc.GetRate(), step.rate) << "streak " << streak;
            ASSERT_EQ(heard.plus.back(), 3000 * step.rate);
            expectedPoint += 3000 * step.rate;
            // Announced on the first slice at a new rate (and on every slice of a streak of 1 or 2).
            const bool announced = streak == firstStreak || streak <= 2;
            ASSERT_EQ(heard.rates.size(), announced ? 1u : 0u) << "streak " << streak;
            if (announced) {
                EXPECT_EQ(heard.rates[0], std::make_pair(step.rate, step.toNext)) << "streak " << streak;
            }
        }
    }
    EXPECT_EQ(calc.GetPoint(), expectedPoint);
}

TEST_F(ScoreTest, RateClimbsOneMilestonePerCallEvenWhenTheStreakJumps) {
    PointCalculate calc;
    std::vector<int32_t> rates;
    for (int i = 0; i < 4; ++i) {
        calc.NewCombo(450, true);
        rates.push_back(calc.GetRate());
    }
    EXPECT_EQ(rates, (std::vector<int32_t>{1, 2, 4, 6}));
    EXPECT_EQ(heard.rates.back(), std::make_pair(6, 20));
}

TEST_F(ScoreTest, BotScoresTheSameAndRaisesNothing) {
    const std::string script = Repeat('P', 60) + "M" + Repeat('G', 20) + "B" + Repeat('P', 5);
    PointCalculate player;
    PointCalculate bot(/*isBot=*/true);
    Play(bot, script);
    EXPECT_TRUE(heard.plus.empty());
    EXPECT_TRUE(heard.rates.empty());
    Play(player, script);
    EXPECT_EQ(bot.GetPoint(), player.GetPoint());
    EXPECT_EQ(bot.GetRate(), player.GetRate());
    EXPECT_FALSE(heard.plus.empty());
}

TEST(StarCalculateTest, StarsFromSlicedNodes) {
    struct Case {
        int32_t nodes;
        int32_t sliced;
        int32_t stars;
    };
    const std::vector<Case> cases = {
        {10, 10, 3},
        {10, 9, 3},
        {10, 8, 2},
        {10, 6, 1},
        {10, 5, 1},
        {10, 4, 0},
        {10, 0, 0},
        {0, 0, 0},  // no node to cut: nothing earned
        {0, 7, 0},
        {1, 0, 3},  // trunc(0.97) is 0: one node needs no slice
        {2, 0, 0},
        {2, 1, 3},
        {100, 97, 3},
        {100, 96, 2},
        {100, 85, 2},
        {100, 84, 1},
        {100, 49, 0},
        // The thresholds are float products: 0.97f × 135167 truncates to 131112, one above the exact.
        {135167, 131112, 3},
        {135167, 131111, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sliced) + " of " + std::to_string(c.nodes));
        StarCalculate stars(c.nodes);
        stars.AddCount(c.sliced / 2);
        stars.AddCount(c.sliced - c.sliced / 2);
        EXPECT_EQ(stars.GetStarCount(), c.stars);
    }
}

}  // namespace
