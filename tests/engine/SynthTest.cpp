#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/ClipRender.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

namespace {

using namespace engine::synth;

TEST(SynthTest, SineMatchesTheLibrarySineOverManyCycles) {
    for (float cycles : {-3.7f, -0.25f, 0.0f, 0.1f, 0.25f, 0.49f, 0.5f, 0.75f, 0.999f, 12.3f, 4000.125f}) {
        EXPECT_NEAR(SineOfCycles(cycles), std::sin(6.283185307 * double(cycles)), 2e-4) << cycles;
    }
}

TEST(SynthTest, NoiseIsRepeatableAndInRange) {
    Noise a(5), b(5), zero(0);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.Next();
        ASSERT_EQ(x, b.Next());
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        sum += x;
        ASSERT_NE(zero.Next(), 0.0f);  // a zero seed must not get stuck at 0
    }
    EXPECT_LT(std::fabs(sum / 10000.0), 0.05);
}

// A band-pass set to 1 kHz with Q 2 lifts a 1 kHz tone by Q and cuts one at 8 kHz well down.
TEST(SynthTest, BandPassKeepsItsCentre) {
    const float rate = 44100.0f;
    auto level = [&](float hz) {
        StateVariableFilter filter;
        filter.SetParams(1000.0f, 2.0f, rate);
        Phase phase;
        double energy = 0.0;
        for (int i = 0; i < 44100; ++i) {
            const float y = filter.Process(phase.Sine(hz, rate)).band;
            if (i > 4410)
                energy += double(y) * y;
        }
        return std::sqrt(energy / (44100 - 4411));
    };
    EXPECT_NEAR(level(1000.0f), 2.0 * std::sqrt(0.5), 0.05);
    EXPECT_LT(level(8000.0f), 0.1);
}

TEST(SynthTest, FinishClipRemovesDcFadesEndsAndLimitsThePeak) {
    const float peaks[] = {0.5f, 2.0f};  // 2.0 is above the limit and must come out at 0.9
    for (float requested : peaks) {
        engine::AudioClip clip;
        clip.channels = 1;
        clip.samples.assign(44100, 0.0f);
        Phase phase;
        for (float& s : clip.samples) s = 0.4f + 3.0f * phase.Sine(440.0f, 44100.0f);  // offset and too loud
        FinishClip(clip, {.peak = requested, .fadeInSeconds = 0.002f, .fadeOutSeconds = 0.02f});
        float peak = 0.0f;
        double sum = 0.0;
        for (float s : clip.samples) {
            peak = std::max(peak, std::fabs(s));
            sum += s;
        }
        EXPECT_NEAR(peak, std::min(requested, 0.9f), 1e-4);
        EXPECT_LT(std::fabs(sum / double(clip.samples.size())), 0.005);
        EXPECT_EQ(clip.samples.front(), 0.0f);
        EXPECT_EQ(clip.samples.back(), 0.0f);
    }

    engine::AudioClip silent;
    silent.samples.assign(200, 0.0f);
    FinishClip(silent, {});
    for (float s : silent.samples) EXPECT_EQ(s, 0.0f);
    engine::AudioClip empty;
    FinishClip(empty, {});  // nothing to do, no crash
    EXPECT_TRUE(empty.samples.empty());
}

}  // namespace
