// The timings and amounts behind the play screens, without a scene.
#include "play/end/EndRules.h"
#include "play/end/SliceHistogram.h"
#include "play/end/SliceHistogramView.h"
#include "play/hud/HudRules.h"

#include <gtest/gtest.h>

namespace {

using endgame::ResultScreen;

TEST(PlayScreenRulesTest, TheEndOfASongFollowsTheRewardTime) {
    struct Case {
        ModePlay mode;
        int stars;
        double rewardSeconds, resultAt;
        ResultScreen screen;
        std::optional<double> fase2At, bannerAt;
    };
    const Case cases[] = {
        // 2 stars: the reward item stays 3 s, the panel shows after 5 s.
        {ModePlay::Normal, 2, 3.0, 5.0, ResultScreen::EndPanel, 4.0, 8.5},
        // No star: the item stays no time; the panel shows after 2 s.
        {ModePlay::Normal, 0, 0.0, 2.0, ResultScreen::EndPanel, 1.0, 5.5},
        {ModePlay::LocalFile, 3, 4.0, 6.0, ResultScreen::EndPanel, 5.0, 9.5},
        // Matches go to their own result panel, without the second phase or the banner.
        {ModePlay::PvP, 1, 2.0, 4.0, ResultScreen::Pvp, std::nullopt, std::nullopt},
        {ModePlay::Champion, 3, 4.0, 6.0, ResultScreen::Champion, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetName(c.mode)) + " " + std::to_string(c.stars));
        const endgame::EndSongPlan plan = endgame::PlanEndSong(c.mode, endgame::GetRewardSeconds(c.stars));
        EXPECT_DOUBLE_EQ(plan.rewardStart, 1.0);
        EXPECT_DOUBLE_EQ(plan.rewardSeconds, c.rewardSeconds);
        EXPECT_DOUBLE_EQ(plan.resultAt, c.resultAt);
        EXPECT_EQ(plan.screen, c.screen);
        EXPECT_EQ(plan.fase2At, c.fase2At);
        EXPECT_EQ(plan.unlockBannerAt, c.bannerAt);
    }
}

TEST(PlayScreenRulesTest, ResultStarsBonusAndEvents) {
    EXPECT_DOUBLE_EQ(endgame::GetStarDelay(1), 1.0);
    EXPECT_DOUBLE_EQ(endgame::GetStarDelay(3), 2.6);
    EXPECT_EQ(endgame::GetFinishEventName(3), "SONG_FINISH_3_STAR");
    EXPECT_EQ(endgame::GetFinishEventName(1), "SONG_FINISH_1_STAR");
    EXPECT_EQ(endgame::GetFinishEventName(0), "SONG_FINISH_FAIL");

    // 3 slices at ×3: 9 shown, 6 more paid.
    endgame::BonusVideoPayout payout = endgame::GetBonusVideoPayout(3, 3);
    EXPECT_EQ(payout.shown, 9);
    EXPECT_EQ(payout.extra, 6);
    payout = endgame::GetBonusVideoPayout(0, 3);
    EXPECT_EQ(payout.shown, 0);
    EXPECT_EQ(payout.extra, 0);
    // Amounts that would overflow stay at the largest one rather than wrapping to a debt.
    payout = endgame::GetBonusVideoPayout(1'000'000'000, 3);
    EXPECT_EQ(payout.shown, INT32_MAX);
    EXPECT_GT(payout.extra, 0);
}

TEST(PlayScreenRulesTest, ReviveCountdownsShowWhatThePlayerSees) {
    EXPECT_EQ(endgame::GetDecisionCounts(5), (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(endgame::GetDecisionCounts(0), (std::vector<int32_t>{0}));
    EXPECT_EQ(endgame::GetReviveCounts(3, 5), (std::vector<int32_t>{3, 3, 2, 1, 0}));
    EXPECT_TRUE(endgame::GetReviveCounts(3, 0).empty());
}

TEST(PlayScreenRulesTest, ProgressMeterAndGauge) {
    EXPECT_EQ(hud::GetProgressPercent(0, 3000), 0);
    EXPECT_EQ(hud::GetProgressPercent(1500, 3000), 50);
    EXPECT_EQ(hud::GetProgressPercent(2985, 3000), 100);  // 99.5 rounds up: the end check starts
    EXPECT_EQ(hud::GetProgressPercent(2984, 3000), 99);
    EXPECT_EQ(hud::GetProgressPercent(120, 0), 0);  // a song of unknown length never "ends" early
    EXPECT_EQ(hud::FormatProgressLine("The Hobo", 42), "The Hobo - 42 %");
    EXPECT_EQ(hud::GetDisplayTitle("The Hobo.mp3"), "The Hobo");
    EXPECT_EQ(hud::GetDisplayTitle(".mp3"), ".mp3");

    // After a miss at ×4 (the last change at streak 31) the meter stays empty while the new streak is
    // below 31, and fills again from the ×2 change at 11.
    EXPECT_FLOAT_EQ(hud::GetRadarFill(10, 31, 10), 0.0f);
    EXPECT_FLOAT_EQ(hud::GetRadarFill(16, 11, 20), 0.25f);
    EXPECT_FLOAT_EQ(hud::GetRadarFill(50, 11, 20), 1.0f);
    EXPECT_FLOAT_EQ(hud::GetRadarFill(5, 0, 0), 0.0f);

    EXPECT_FALSE(hud::IsTopLightTier(2));
    EXPECT_TRUE(hud::IsTopLightTier(4));
    EXPECT_TRUE(hud::IsTopLightTier(6));
    EXPECT_FALSE(hud::IsTopLightTier(8));
    EXPECT_TRUE(hud::IsLoopTier(8));
    EXPECT_FALSE(hud::IsLoopTier(6));

    // A ring of 25 frames at 30 a second drains over 0.583 s: 35 steps of 1/60 s.
    EXPECT_EQ(hud::GetPerfectGaugeSteps(25.0f / 30.0f), 35);
    EXPECT_EQ(hud::GetPerfectGaugeSteps(0.0f), 0);
}

TEST(PlayScreenRulesTest, TheHistogramCountsCutsEarlyAndLate) {
    SliceHistogram histogram;
    EXPECT_EQ(SliceHistogram::kMinOffset, -9);
    EXPECT_EQ(SliceHistogram::kMaxOffset, 17);
    EXPECT_EQ(SliceHistogramView::GetVerdict(histogram), "No cuts to time");
    for (int32_t offset : {-5, -4, -4, -3, 0, 2, 40, -40}) histogram.Add(offset);
    EXPECT_EQ(histogram.GetTotal(), 8);
    EXPECT_EQ(histogram.GetCount(-4), 2);
    EXPECT_EQ(histogram.GetCount(17), 1);  // beyond the window: the end bins
    EXPECT_EQ(histogram.GetCount(-9), 1);
    EXPECT_EQ(histogram.GetCount(100), 0);
    EXPECT_EQ(histogram.GetEarlyCount(), 5);
    EXPECT_EQ(histogram.GetLateCount(), 1);
    EXPECT_EQ(histogram.GetLargestCount(), 2);
    EXPECT_EQ(SliceHistogramView::GetVerdict(histogram), "You cut early: wait a moment longer");
    for (int i = 0; i < 12; ++i) histogram.Add(6);
    EXPECT_EQ(SliceHistogramView::GetVerdict(histogram), "You cut late: cut a moment sooner");
    histogram.Clear();
    for (int32_t offset : {-3, 3, 0, 1}) histogram.Add(offset);
    EXPECT_EQ(SliceHistogramView::GetVerdict(histogram), "Your timing is centred");
    EXPECT_FLOAT_EQ(histogram.GetMeanOffset(), 0.25f);

    EXPECT_FLOAT_EQ(SliceHistogramView::GetBarHeight(0, 5, 100), 0.0f);
    EXPECT_FLOAT_EQ(SliceHistogramView::GetBarHeight(5, 5, 100), 100.0f);
    EXPECT_FLOAT_EQ(SliceHistogramView::GetBarHeight(1, 1000, 100), 3.0f);  // never vanishes
}

}  // namespace
