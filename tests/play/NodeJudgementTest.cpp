/*
 * Checks the timing rules of a cut, all plain functions of frame numbers: how an offset from the
 * node's index is judged, which frames its window spans, and how speed picks the window's length.
 */
#include "play/node/NodeJudgement.h"

#include <gtest/gtest.h>

namespace {

TEST(NodeJudgementTest, PerfectBandIsTwoFramesEitherSide) {
    struct Case {
        int32_t offset;
        SliceJudgement judgement;
    };
    const Case cases[] = {
        {-9, SliceJudgement::Great},  {-3, SliceJudgement::Great},  {-2, SliceJudgement::Perfect},
        {0, SliceJudgement::Perfect}, {2, SliceJudgement::Perfect}, {3, SliceJudgement::Great},
        {17, SliceJudgement::Great},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeSlice(c.offset), c.judgement) << "offset " << c.offset;
}

// A third of the length, rounded down, lies before the index and two such thirds from it on: 20
// gives 6, so -6 to 11, the same as 18. A length of 2 gives 0 and an empty window.
TEST(NodeJudgementTest, WindowOpensAndClosesByThirdsOfItsLength) {
    struct Case {
        int32_t frameActive;
        int32_t firstFrame, lastFrame;  // relative to the index
    };
    for (const Case& c : {Case{18, -6, 11}, Case{27, -9, 17}, Case{20, -6, 11}, Case{2, 0, -1}}) {
        const int32_t index = 300;
        SliceWindow window = GetSliceWindow(index, c.frameActive);
        EXPECT_EQ(window.firstFrame, index + c.firstFrame) << c.frameActive;
        EXPECT_EQ(window.lastFrame, index + c.lastFrame) << c.frameActive;
        EXPECT_FALSE(IsWindowOpening(window.firstFrame - 1, index, c.frameActive));
        EXPECT_TRUE(IsWindowOpening(window.firstFrame, index, c.frameActive));
        EXPECT_FALSE(IsWindowClosing(window.lastFrame, index, c.frameActive));
        EXPECT_TRUE(IsWindowClosing(window.lastFrame + 1, index, c.frameActive));
    }
}

// Speeds are negative, so -6.308 is slower than the base -8.3.
TEST(NodeJudgementTest, SlowNodesGetTheLongWindowForGood) {
    EXPECT_EQ(GetFrameActive(18, -8.3f), 18);  // the base speed keeps the template window
    EXPECT_EQ(GetFrameActive(18, -13.28f), 18);
    EXPECT_EQ(GetFrameActive(18, -6.308f), 27);
    EXPECT_EQ(GetFrameActive(27, -13.28f), 27);  // never lowered again
}

}  // namespace
