#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/synth/ClipRender.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Room.h"
#include "engine/audio/synth/StruckTone.h"

namespace {

using namespace engine::synth;

TEST(SynthTest, SineMatchesTheLibrarySineOverManyCycles) {
    for (float cycles : {-3.7f, -0.25f, 0.0f, 0.1f, 0.25f, 0.49f, 0.5f, 0.75f, 0.999f, 12.3f, 4000.125f}) {
        EXPECT_NEAR(SineOfCycles(cycles), std::sin(6.283185307 * double(cycles)), 2e-4) << cycles;
    }
}

TEST(SynthTest, FloorAndExp2MatchTheLibrary) {
    for (float x : {-2.5f, -1.0f, -0.0001f, 0.0f, 0.9999f, 3.0f, 1234.75f})
        EXPECT_EQ(Floor(x), std::floor(x)) << x;
    for (float x : {-30.0f, -7.3f, -1.0f, -0.5f, 0.0f, 0.25f, 0.5f, 1.0f, 9.9f}) {
        EXPECT_NEAR(Exp2(x) / std::exp2(x), 1.0, 1e-5) << x;
    }
    EXPECT_EQ(Exp2(-200.0f), 0.0f);
    EXPECT_NEAR(Exp(-1.0f), std::exp(-1.0), 1e-6);
}

// One partial at 1 kHz, struck at 0.1 s, falling to 37 % in 0.05 s.
TEST(SynthTest, StruckToneStartsSilentRingsAtItsPitchAndDies) {
    const float rate = 44100.0f;
    StruckTone tone(0.1f, 1000.0f, {{1.0f, 0.8f, 0.05f}}, 0.002f, rate);
    auto peakBetween = [](const std::vector<float>& v, size_t from, size_t to) {
        float peak = 0.0f;
        for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(v[i]));
        return peak;
    };
    std::vector<float> out(44100);
    for (float& s : out) s = tone.Next();
    EXPECT_EQ(peakBetween(out, 0, 4410), 0.0f);
    EXPECT_EQ(out[4410], 0.0f);  // the attack starts from silence
    // 0.8 at the strike, 0.8/e one decay time later (a 1 kHz cycle is 44 samples).
    EXPECT_NEAR(peakBetween(out, 4410 + 88, 4410 + 132), 0.8 * std::exp(-0.0025 / 0.05), 0.03);
    EXPECT_NEAR(peakBetween(out, 4410 + 2205, 4410 + 2250), 0.8 * std::exp(-1.0), 0.02);
    int crossings = 0;
    for (size_t i = 4411; i < 4410 + 4410; ++i) crossings += (out[i - 1] < 0.0f) != (out[i] < 0.0f);
    EXPECT_NEAR(crossings / 2.0 / 0.1, 1000.0, 15.0);
    EXPECT_EQ(peakBetween(out, 4410 + 28000, out.size()), 0.0f);  // rung out: no more work, exact silence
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

// A click in a room: reflections follow it in both channels, differ between them, and die away.
TEST(SynthTest, RoomTailFollowsAClickAndDecays) {
    engine::AudioClip clip;
    clip.samples.assign(2 * 44100, 0.0f);
    clip.samples[0] = clip.samples[1] = 1.0f;
    Room room(44100.0f, 0.8f, 0.35f);
    ApplyRoom(clip, room, 0.5f);
    auto energy = [&](size_t from, size_t to, size_t channel) {
        double sum = 0.0;
        for (size_t i = from; i < to; ++i)
            sum += double(clip.samples[2 * i + channel]) * clip.samples[2 * i + channel];
        return sum;
    };
    const double early = energy(1, 11025, 0), late = energy(33075, 44100, 0);
    EXPECT_GT(early, 1e-3);
    EXPECT_LT(late, early * 0.01);
    EXPECT_GT(energy(1, 11025, 1), 1e-3);
    bool sidesDiffer = false;
    for (size_t i = 1; i < 44100; ++i) sidesDiffer |= clip.samples[2 * i] != clip.samples[2 * i + 1];
    EXPECT_TRUE(sidesDiffer);
    for (size_t i = 2; i < clip.samples.size(); ++i)
        ASSERT_LT(std::fabs(clip.samples[i]), 0.5f) << i;  // stable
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

// A frame function of t alone renders to the same samples in slices on threads as in one run, for
// slice counts that do and do not divide the frames.
TEST(SynthTest, RenderingInSlicesMakesTheSameSamples) {
    const auto frame = [](float t) {
        return StereoSample{std::sin(2.0f * 3.14159265f * 440.0f * t) * std::exp(-3.0f * t),
                            std::sin(2.0f * 3.14159265f * 660.0f * t)};
    };
    const ClipFinish finish{.peak = 0.5f, .fadeInSeconds = 0.0f, .fadeOutSeconds = 0.0f};
    const engine::AudioClipPtr whole = RenderStereoClip("tone", 0.37f, 44100, finish, frame);
    for (int slices : {1, 3, 8}) {
        const engine::AudioClipPtr sliced = RenderStereoClipInSlices("tone", 0.37f, 44100, finish, frame, slices);
        EXPECT_EQ(sliced->name, "tone");
        EXPECT_EQ(sliced->channels, 2);
        EXPECT_EQ(sliced->samples, whole->samples) << slices << " slices";
    }
}
