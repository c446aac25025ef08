/*
 * Checks the conversion from sample counts and times to analysis frames, whose size stays at 1470
 * samples whatever the sample rate.
 */
#include "chart/analysis/AnalysisFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace analysis;

TEST(AnalysisFrames, AFrameHolds1470SamplesSoHigherRatesHaveMoreFramesPerSecond) {
    // Counts round up and positions round down: at 48000 Hz, 480000 / 1470 is about 326.5, giving
    // 327 frames, while 2 s is 96000 / 1470, about 65.3, giving frame 65.
    const struct {
        int rate;
        int framesIn10Seconds;
        int frameAt2Seconds;
    } cases[] = {{44100, 300, 60}, {48000, 327, 65}, {22050, 150, 30}, {96000, 654, 130}, {8000, 55, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(GetAnalysisFrameSize(c.rate), 1470);
        EXPECT_EQ(GetAnalysisFrameCount(int64_t{c.rate} * 10, c.rate), c.framesIn10Seconds);
        EXPECT_EQ(GetAnalysisFrameAt(2.0, c.rate), c.frameAt2Seconds);
    }
}

TEST(AnalysisFrames, APartialLastFrameCountsAndTimesFallInTheFrameThatHoldsThem) {
    EXPECT_EQ(GetAnalysisFrameCount(0, 44100), 0);
    EXPECT_EQ(GetAnalysisFrameCount(1, 44100), 1);
    EXPECT_EQ(GetAnalysisFrameCount(1470, 44100), 1);
    EXPECT_EQ(GetAnalysisFrameCount(1471, 44100), 2);
    EXPECT_EQ(GetAnalysisFrameAt(-1.0, 44100), 0);
    EXPECT_EQ(GetAnalysisFrameAt(1469.0 / 44100, 44100), 0);
    // Sample 1470 opens the second frame; going through seconds and back must not round it into
    // frame 0.
    EXPECT_EQ(GetAnalysisFrameAt(1470.0 / 44100, 44100), 1);
    EXPECT_EQ(GetAnalysisFrameAt(1469.0 / 48000, 48000), 0);
    EXPECT_EQ(GetAnalysisFrameAt(1470.0 / 48000, 48000), 1);
}

}  // namespace
