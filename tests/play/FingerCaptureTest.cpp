#include "play/swipe/BOFingerCapture.h"

#include <gtest/gtest.h>

namespace {

using T = TypeDirection;

// Slice counting as the reward item drives it: over the target → CheckNewSlice; each movement →
// CheckNewDirectSlice; off the target or lifted → RemoveFinger.
TEST(FingerCaptureTest, OneSlicePerPassOfAFinger) {
    BOFingerCapture capture;
    EXPECT_FALSE(capture.CheckIsSliceItem(0));
    EXPECT_TRUE(capture.CheckNewSlice(0));
    EXPECT_FALSE(capture.CheckNewSlice(0));  // already followed
    EXPECT_EQ(capture.GetFinger(0)->lastDirec, T::All);

    EXPECT_TRUE(capture.CheckNewDirectSlice(T::Right, 0));
    // Resting or turning over the target counts nothing more.
    for (T later : {T::Right, T::Left, T::Up, T::All}) EXPECT_FALSE(capture.CheckNewDirectSlice(later, 0));

    capture.RemoveFinger(0);  // off the target
    EXPECT_FALSE(capture.CheckIsSliceItem(0));
    EXPECT_TRUE(capture.CheckNewSlice(0));
    EXPECT_TRUE(capture.CheckNewDirectSlice(T::Right, 0));  // a new pass counts again
}

TEST(FingerCaptureTest, FingersCountApartAndAMovementLikeTheLastCountsNothing) {
    BOFingerCapture capture;
    capture.CheckNewSlice(0);
    capture.CheckNewSlice(1);
    EXPECT_TRUE(capture.CheckNewDirectSlice(T::Up, 0));
    EXPECT_TRUE(capture.CheckNewDirectSlice(T::Up, 1));  // finger 0's slice does not block finger 1

    capture.SetNewDirect(T::Left, 1);
    EXPECT_EQ(capture.GetFinger(1)->lastDirec, T::Left);
    capture.CreateNewFinger(T::Down, 2);
    EXPECT_FALSE(capture.CheckNewDirectSlice(T::Down, 2));  // same as its last direction
    EXPECT_TRUE(capture.CheckNewDirectSlice(T::DownLeft, 2));
    EXPECT_FALSE(capture.CheckNewDirectSlice(T::Up, 5));  // no record
    capture.RemoveFinger(5);                              // nothing to remove
    EXPECT_EQ(capture.fingers.size(), 3u);
}

}  // namespace
