#include "chart/analysis/AnalysisFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace analysis;

TEST(AnalysisFrames, AFrameLastsAThirtiethOfASecondAtEveryRate) {
    const struct {
        int rate;
        int frameSize;
    } cases[] = {{44100, 1470}, {48000, 1600}, {22050, 735}, {96000, 3200}, {88200, 2940}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(GetAnalysisFrameSize(c.rate), c.frameSize);
        EXPECT_EQ(GetAnalysisFrameCount(int64_t{c.rate} * 10, c.rate), 300);
        EXPECT_EQ(GetAnalysisFrameAt(2.0, c.rate), 60);
    }
    // Rates that 30 does not divide round to the nearest whole sample.
    EXPECT_EQ(GetAnalysisFrameSize(8000), 267);
    EXPECT_EQ(GetAnalysisFrameSize(32000), 1067);
}

TEST(AnalysisFrames, APartialLastFrameCountsAndTimesFallInTheFrameThatHoldsThem) {
    EXPECT_EQ(GetAnalysisFrameCount(0, 44100), 0);
    EXPECT_EQ(GetAnalysisFrameCount(1, 44100), 1);
    EXPECT_EQ(GetAnalysisFrameCount(1470, 44100), 1);
    EXPECT_EQ(GetAnalysisFrameCount(1471, 44100), 2);
    EXPECT_EQ(GetAnalysisFrameAt(-1.0, 44100), 0);
    EXPECT_EQ(GetAnalysisFrameAt(1469.0 / 44100, 44100), 0);
    EXPECT_EQ(GetAnalysisFrameAt(1470.0 / 44100, 44100), 1);
    EXPECT_EQ(GetAnalysisFrameAt(1599.0 / 48000, 48000), 0);
    EXPECT_EQ(GetAnalysisFrameAt(1600.0 / 48000, 48000), 1);
}

}  // namespace
