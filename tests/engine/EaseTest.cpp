/*
 * Checks the easing curves at hand-computed points and at their ends, then the punch and shake
 * paths that tweens follow. A curve depends only on its time, overshoot and period, so a table of
 * inputs and results covers it. Paths are lists of offsets that begin and end at rest. The punch
 * path is compared value by value, while the shake path is random and is tested for limits and
 * direction.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace engine;

namespace {

TEST(EaseTest, ValuesAtStartMidpointsAndEnd) {
    struct Case {
        const char* name;
        Ease ease;
        // For the flash eases this is the number of flashes; for OutBack it is how far the curve
        // swings past the end.
        float overshoot;
        // Fades a flash when positive and strengthens it when negative; the other eases are given
        // 0.
        float period;
        float t;
        float expected;
    };
    const float s = kDefaultOvershoot;
    // OutBack with s = 1.70158 at t = 0.5: u = t - 1 = -0.5, then u * u * ((s + 1) * u + s) + 1 =
    // 0.25 * 0.35079 + 1 = 1.0877. A flash count n gives 2n - 1 equal swings: three flashes make
    // five swings of 0.2, so the falls end at 0.4 and 0.8. InFlash squares the progress within a
    // swing: halfway up is 0.25, halfway down is 1 - 0.25 = 0.75.
    const Case cases[] = {
        {"linear quarter", Ease::Linear, s, 0, 0.25f, 0.25f},
        {"in quad half", Ease::InQuad, s, 0, 0.5f, 0.25f},
        {"in quad quarter", Ease::InQuad, s, 0, 0.25f, 0.0625f},
        {"out quad half", Ease::OutQuad, s, 0, 0.5f, 0.75f},
        {"out quad quarter", Ease::OutQuad, s, 0, 0.25f, 0.4375f},
        {"in-out quad quarter", Ease::InOutQuad, s, 0, 0.25f, 0.125f},
        {"in-out quad half", Ease::InOutQuad, s, 0, 0.5f, 0.5f},
        {"in-out quad three quarters", Ease::InOutQuad, s, 0, 0.75f, 0.875f},
        {"out back quarter", Ease::OutBack, s, 0, 0.25f, 0.8174097f},
        {"out back overshoots at half", Ease::OutBack, s, 0, 0.5f, 1.0876975f},
        {"out back three quarters", Ease::OutBack, s, 0, 0.75f, 1.0641366f},
        // Default overshoot: two flashes in three swings (up, back to the start, up).
        {"flash rising", Ease::Flash, s, 0, 1.0f / 6.0f, 0.5f},
        {"flash first arrival", Ease::Flash, s, 0, 1.0f / 3.0f, 1.0f},
        {"flash falling", Ease::Flash, s, 0, 0.5f, 0.5f},
        {"flash back at the start", Ease::Flash, s, 0, 2.0f / 3.0f, 0.0f},
        {"flash rising again", Ease::Flash, s, 0, 5.0f / 6.0f, 0.5f},
        {"one flash is linear", Ease::Flash, 1.0f, 0, 0.3f, 0.3f},
        // Three flashes, fading: the falls stop at 1/3 and 2/3 of the way.
        {"fading flash first fall", Ease::Flash, 3.0f, 1.0f, 0.4f, 1.0f / 3.0f},
        {"fading flash second fall", Ease::Flash, 3.0f, 1.0f, 0.8f, 2.0f / 3.0f},
        {"strengthening flash first fall", Ease::Flash, 3.0f, -1.0f, 0.4f, 2.0f / 3.0f},
        {"strengthening flash second fall", Ease::Flash, 3.0f, -1.0f, 0.8f, 1.0f / 3.0f},
        {"in flash swing eased in", Ease::InFlash, s, 0, 1.0f / 6.0f, 0.25f},
        {"in flash arrival", Ease::InFlash, s, 0, 1.0f / 3.0f, 1.0f},
        {"in flash falling eased in", Ease::InFlash, s, 0, 0.5f, 0.75f},
        {"one in flash is in quad", Ease::InFlash, 1.0f, 0, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot, c.period), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::Flash,
                      Ease::InFlash}) {
        // Both even and odd counts are tried because the last swing has to finish at 1 whatever
        // the number of flashes.
        for (float flashes : {1.0f, kDefaultOvershoot, 4.0f, 5.0f}) {
            EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f, flashes), 0.0f);
            EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f, flashes), 1.0f);
            // Times outside 0 to 1 are clamped, so a tween that runs past its end does not leave
            // the target value.
            EXPECT_FLOAT_EQ(EvaluateEase(ease, -0.5f, flashes), 0.0f);
            EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.5f, flashes), 1.0f);
        }
    }
}

TEST(TweenPathTest, PunchReachesThePunchAndSpringsHome) {
    // Amplitude falls by a quarter per swing (1, 3/4, 1/2, 1/4), and the backward swings are also
    // halved by the elasticity. With a punch of 2 this gives 2, -0.75, 1 and -0.25.
    auto path = MakePunchPath({0.0f, 2.0f, 0.0f}, 4, 0.5f);
    ASSERT_EQ(path.size(), 6u);  // rest, 4 swings, rest
    EXPECT_EQ(path.front(), Vector3::Zero());
    EXPECT_EQ(path.back(), Vector3::Zero());
    EXPECT_FLOAT_EQ(path[1].y, 2.0f);
    EXPECT_FLOAT_EQ(path[2].y, -0.75f);  // amplitude 3/4, half elasticity
    EXPECT_FLOAT_EQ(path[3].y, 1.0f);
    EXPECT_FLOAT_EQ(path[4].y, -0.25f);
    // Six points make five equal stretches of time, so 0.2 lands exactly on the first swing.
    EXPECT_EQ(SamplePath(path, 0.2f, true), path[1]);
    EXPECT_EQ(SamplePath(path, 1.0f, true), Vector3::Zero());
}

TEST(TweenPathTest, ShakeStaysWithinStrengthOnItsAxesAndAlternates) {
    // A fixed seed keeps the path the same from run to run.
    std::mt19937 random(7);
    for (bool fadeOut : {false, true}) {
        auto path = MakeShakePath({0.5f, 2.0f, 0.0f}, 20, 30.0f, fadeOut, random);
        ASSERT_EQ(path.size(), 22u);
        EXPECT_EQ(path.back(), Vector3::Zero());
        // The first and last points are the rest positions and have no direction to test, so the
        // loop covers the 20 shakes between them.
        for (size_t k = 1; k + 1 < path.size(); ++k) {
            EXPECT_EQ(path[k].z, 0.0f);
            EXPECT_LE(std::abs(path[k].x), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(path[k].y), 2.0f + 1e-5f);
            // Within 30° of the way back, each shake heads against the previous one.
            if (k > 1) {
                // A negative dot product means more than 90° between the two offsets.
                EXPECT_LT(path[k].x * path[k - 1].x + path[k].y * path[k - 1].y, 0.0f);
            }
        }
        if (fadeOut) {
            // Index 20 is the last shake and 21 is the rest point.
            EXPECT_LT(path[20].Magnitude(), path[1].Magnitude() * 0.2f);
        }
    }
}

}  // namespace
