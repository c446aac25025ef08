/*
 * Feeds made-up tap times to the calibration and checks the offset, spread and verdict it returns.
 * The taps come from the calibration's own beat times, shifted by a known lateness, so the
 * expected offset is known beforehand.
 */
#include "core/Calibration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using calibration::Verdict;

// Taps on every beat `lateMs` late, with a repeating wobble of up to ±`wobbleMs`.
std::vector<double> Taps(double lateMs, double wobbleMs, int count = calibration::kBeatCount) {
    const std::vector<double> beats = calibration::GetBeatSeconds();
    std::vector<double> taps;
    // The sine gives an uneven wobble that is the same on every run; both amounts are in
    // milliseconds and are divided by 1000 to match the beats.
    for (int i = 0; i < count; ++i)
        taps.push_back(beats[i] + (lateMs + wobbleMs * std::sin(i * 1.7)) / 1000.0);
    return taps;
}

TEST(CalibrationTest, OffsetIsTheMedianErrorAfterDroppingStrayTaps) {
    std::vector<double> taps = Taps(80.0, 6.0);
    taps[3] += 0.2;   // one tap 280 ms late: dropped
    taps[10] -= 0.25;  // one early by a quarter of a second: dropped
    const calibration::Result result = calibration::Calibrate(taps);
    EXPECT_NEAR(result.offsetMs, 80.0, 2.0);
    EXPECT_EQ(result.tapCount, calibration::kBeatCount);
    EXPECT_EQ(result.keptCount, calibration::kBeatCount - 2);
    // The two strays must not count here: either one alone would push the spread far beyond the 6
    // ms wobble.
    EXPECT_LE(result.spreadMs, 6.0);
    EXPECT_EQ(result.verdict, Verdict::Stored);
    EXPECT_EQ(result.GetOffsetMsRounded(), std::lround(result.offsetMs));

    // Early taps read negative.
    EXPECT_NEAR(calibration::Calibrate(Taps(-35.0, 3.0)).offsetMs, -35.0, 2.0);
}

TEST(CalibrationTest, TooFewOrTooUnsteadyTapsAskForAnotherTry) {
    EXPECT_EQ(calibration::Calibrate(Taps(50.0, 2.0, calibration::kMinTaps - 1)).verdict, Verdict::TooFewTaps);
    EXPECT_EQ(calibration::Calibrate(Taps(50.0, 2.0, calibration::kMinTaps)).verdict, Verdict::Stored);
    EXPECT_EQ(calibration::Calibrate({}).verdict, Verdict::TooFewTaps);
    // The offset itself is near zero, so it is the ±90 ms wobble alone that gets this refused.
    const calibration::Result unsteady = calibration::Calibrate(Taps(0.0, 90.0));
    EXPECT_GT(unsteady.spreadMs, calibration::kMaxSpreadMs);
    EXPECT_EQ(unsteady.verdict, Verdict::TooUnsteady);
    EXPECT_FALSE(unsteady.WouldStore());
}

}  // namespace
