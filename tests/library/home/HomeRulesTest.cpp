// The home screen's rules: rank titles and what each show of the home panel does.
#include <gtest/gtest.h>

#include "library/home/HomeRules.h"

namespace {

using namespace home;

// Checks both rank functions on either side of the edges at 10, 40 and 110 stars: 9 is still
// BEGINNER and 10 is AMATEUR, 109 is still SUPPER STAR and 110 has no title.
TEST(HomeRules, RankTitlesAndNextThresholds) {
    struct Case {
        int32_t stars;
        std::string title;
        int32_t next;
    };
    // The 123 expected at 70 and 109 stars is the second argument passed to CheckNextRankNum
    // below, so the caller supplies that last threshold. From 110 on there is no next rank and the
    // result is 0.
    const Case cases[] = {
        {0, "BEGINNER", 10},       {9, "BEGINNER", 10},    {10, "AMATEUR", 40},
        {39, "AMATEUR", 40},       {40, "PROFESSION", 70}, {70, "SUPPER STAR", 123},
        {109, "SUPPER STAR", 123}, {110, "", 0},           {500, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRankName(c.stars), c.title) << c.stars;
        EXPECT_EQ(CheckNextRankNum(c.stars, 123), c.next) << c.stars;
    }
}

// The stage remembers which prompts have been shown: 3 songs open the panel only at stage 0 and
// move it to 1, 10 songs only at stage 1 and move it to 2. Multiples of 30 open it at any stage
// tried and leave the stage alone. Zero songs open nothing although 0 divides by 30, and a player
// who has rated is not asked again.
TEST(HomeRules, RatingPromptAfterThreeAndTenSongsThenEveryThirtieth) {
    struct Case {
        int32_t songs;
        int32_t stage;
        bool rated;
        bool opens;
        std::optional<int32_t> newStage;
    };
    const Case cases[] = {
        {0, 0, false, false, {}},  {2, 0, false, false, {}},  {3, 0, false, true, 1},
        {3, 1, false, false, {}},  {10, 1, false, true, 2},   {10, 0, false, false, {}},
        {10, 2, false, false, {}}, {30, 2, false, true, {}},  {60, 0, false, true, {}},
        {90, 2, false, true, {}},  {31, 2, false, false, {}}, {30, 2, true, false, {}},
        {3, 0, true, false, {}},
    };
    for (const Case& c : cases) {
        StartupFacts facts;
        facts.finishSongCount = c.songs;
        facts.rewardCount = c.stage;
        facts.rated = c.rated;
        // With 2 both first-song rewards count as given, so their steps stay out of these plans.
        facts.firstPlayItem = 2;
        const StartupPlan plan = PlanStartup(facts);
        EXPECT_EQ(plan.openRatePanel, c.opens) << c.songs << " songs, stage " << c.stage;
        EXPECT_EQ(plan.newRewardCount, c.newStage) << c.songs << " songs, stage " << c.stage;
    }
}

TEST(HomeRules, BonusLivesAtNineAndTwentyFiveStarsOnce) {
    StartupFacts facts;
    facts.firstPlayItem = 2;
    // Silences the two mode announcements, so that an empty alert list below speaks for the bonus
    // lives alone.
    facts.pvpAnnounced = facts.leagueAnnounced = true;
    facts.totalStars = 8;
    EXPECT_TRUE(PlanStartup(facts).alerts.empty());
    facts.totalStars = 9;
    StartupPlan plan = PlanStartup(facts);
    EXPECT_TRUE(plan.giveFirstBonusLives);
    EXPECT_FALSE(plan.giveSecondBonusLives);
    EXPECT_EQ(plan.GetShownAlert(), StartupAlert::BonusLives);
    // PlanStartup only reports what to give, so the test clears the pending flag itself, as the
    // caller must. Left set, the same lives would be planned on the next show.
    facts.firstBonusLifePending = false;
    EXPECT_FALSE(PlanStartup(facts).giveFirstBonusLives);
    facts.totalStars = 24;
    EXPECT_FALSE(PlanStartup(facts).giveSecondBonusLives);
    facts.totalStars = 25;
    EXPECT_TRUE(PlanStartup(facts).giveSecondBonusLives);
    facts.secondBonusLifePending = false;
    EXPECT_TRUE(PlanStartup(facts).alerts.empty());
}

TEST(HomeRules, EverythingAtOnceLeavesOnlyTheLastMessageButWritesEveryFlag) {
    StartupFacts facts;
    // 40 stars pass both bonus thresholds, 9 and 25, and one finished song earns the first reward,
    // so every step competes in one plan.
    facts.totalStars = 40;
    facts.finishSongCount = 1;
    facts.tutorialAvailable = true;
    // While the tutorial is offered, the rest waits: nothing of it is given or written.
    StartupPlan plan = PlanStartup(facts);
    EXPECT_EQ(plan.alerts, std::vector<StartupAlert>{StartupAlert::TutorialOffer});
    EXPECT_TRUE(plan.offerTutorial);
    EXPECT_FALSE(plan.announcePvp || plan.announceLeague || plan.giveFirstBonusLives ||
                 plan.giveSecondBonusLives || plan.newFirstPlayItem);

    // The visit after the tutorial: every other step, in order.
    facts.tutorialAvailable = false;
    plan = PlanStartup(facts);
    EXPECT_TRUE(plan.announcePvp);
    EXPECT_TRUE(plan.announceLeague);
    EXPECT_TRUE(plan.giveFirstBonusLives);
    EXPECT_TRUE(plan.giveSecondBonusLives);
    EXPECT_EQ(plan.newFirstPlayItem, 1);
    EXPECT_FALSE(plan.offerTutorial);
    // The list keeps the order of the steps, and BonusLives stands twice because each threshold
    // adds its own message. GetShownAlert returns the last entry, so the order decides what the
    // player sees.
    EXPECT_EQ(plan.alerts,
              (std::vector<StartupAlert>{StartupAlert::NewBattleMode, StartupAlert::NewChampionsLeague,
                                         StartupAlert::BonusLives, StartupAlert::BonusLives,
                                         StartupAlert::NewFingerTrail}));
    EXPECT_EQ(plan.GetShownAlert(), StartupAlert::NewFingerTrail);

    // Both modes reached between two visits: the league's announcement is the one left.
    facts = {};
    facts.totalStars = 40;
    // Lives and the finger trail queue after the league, so both must be settled for the league's
    // message to come last.
    facts.firstBonusLifePending = facts.secondBonusLifePending = false;
    facts.firstPlayItem = 2;
    EXPECT_EQ(PlanStartup(facts).GetShownAlert(), StartupAlert::NewChampionsLeague);
}

TEST(HomeRules, FirstRewardsAfterTheFirstAndSecondSong) {
    struct Case {
        int32_t songs;
        int32_t given;
        std::optional<int32_t> next;
        std::optional<StartupAlert> alert;
    };
    // The rewards go by the exact song count: {2, 0} jumps straight to reward 2, and {3, 0} gets
    // nothing, even with none given. A stored -1 works like 0.
    const Case cases[] = {
        {1, 0, 1, StartupAlert::NewFingerTrail},
        {1, -1, 1, StartupAlert::NewFingerTrail},
        {1, 1, {}, {}},
        {2, 1, 2, StartupAlert::NewTheme},
        {2, 0, 2, StartupAlert::NewTheme},
        {2, 2, {}, {}},
        {3, 0, {}, {}},
    };
    for (const Case& c : cases) {
        StartupFacts facts;
        facts.finishSongCount = c.songs;
        facts.firstPlayItem = c.given;
        const StartupPlan plan = PlanStartup(facts);
        EXPECT_EQ(plan.newFirstPlayItem, c.next) << c.songs << "/" << c.given;
        EXPECT_EQ(plan.GetShownAlert(), c.alert) << c.songs << "/" << c.given;
    }
}

}  // namespace
