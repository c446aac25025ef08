/*
 * Feeds cut timings in milliseconds into one growing set and checks its median, the count at which
 * applying is allowed, and the text lines built from both in three languages.
 */
#include "play/end/CutOffsets.h"
#include "play/end/CutTimingView.h"
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

namespace {

TEST(CutOffsetsTest, TheMedianIgnoresAWildCutAndApplyingNeedsTwentyCuts) {
    CutOffsets offsets;
    EXPECT_FALSE(offsets.GetMedianMs());
    EXPECT_EQ(CutTimingView::GetMedianLine(offsets), "") << "the histogram says there are none";
    for (double ms : {31.0, 29.5, 30.25, 400.0, 28.0}) offsets.Add(ms);
    EXPECT_DOUBLE_EQ(*offsets.GetMedianMs(), 30.25);  // the 400 ms cut moves a mean, not this
    offsets.Add(-100.0);
    // Sorted, the six are -100, 28, 29.5, 30.25, 31 and 400, so the median is 29.875.
    EXPECT_DOUBLE_EQ(*offsets.GetMedianMs(), (29.5 + 30.25) / 2);  // even count: the middle two
    EXPECT_FALSE(offsets.CanApply());
    while (offsets.GetCount() < CutOffsets::kMinCutsToApply - 1) offsets.Add(30.0);
    EXPECT_FALSE(offsets.CanApply());
    offsets.Add(30.0);
    EXPECT_TRUE(offsets.CanApply());
    // Fourteen cuts of 30.0 now fill the middle of the twenty, so both middle values are 30.0.
    EXPECT_EQ(CutTimingView::GetMedianLine(offsets), "Median +30.0 ms \xC2\xB7 20 cuts");
    EXPECT_EQ(CutTimingView::GetAppliedLine(-4), "Audio offset now -4 ms");
    // The language puts the numbers where its grammar wants them.
    engine::Localization::GetInstance().SetCurrentLanguage("Korean");
    EXPECT_EQ(CutTimingView::GetMedianLine(offsets), "중앙값 +30.0 ms \xC2\xB7 베기 20회");
    engine::Localization::GetInstance().SetCurrentLanguage("Japanese");
    EXPECT_EQ(CutTimingView::GetAppliedLine(12), "現在の音声のずれ補正 +12 ミリ秒");
    // The language belongs to a shared instance, so English is put back for tests that run later
    // in this process.
    engine::Localization::GetInstance().SetCurrentLanguage("English");
    offsets.Clear();
    EXPECT_EQ(offsets.GetCount(), 0);
}

}  // namespace
