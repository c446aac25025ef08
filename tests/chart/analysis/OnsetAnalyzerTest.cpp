#include "chart/analysis/OnsetAnalyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "chart/RandomSource.h"
#include "chart/analysis/AnalysisFrames.h"
#include "chart/combo/BuiltInCombos.h"
#include "chart/generated/OnsetChart.h"

namespace {

using analysis::AnalyzeClip;
using analysis::GetAnalysisFrameAt;
using analysis::Onset;
using analysis::OnsetAnalysis;

// A deterministic white noise source in [-1, 1].
class Noise {
public:
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return float(int32_t(state_ >> 32)) / 2147483648.0f;
    }

private:
    uint64_t state_ = 12345;
};

engine::AudioClip Silence(int rate, int channels, double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = channels;
    clip.samples.assign(size_t(rate * seconds) * size_t(channels), 0.0f);
    return clip;
}

// Adds `sound(t)` (t in seconds from `start`) to every channel for `length` seconds.
template <class Sound>
void Mix(engine::AudioClip& clip, double start, double length, Sound sound) {
    const auto channels = size_t(clip.channels);
    const auto first = size_t(start * clip.sampleRate);
    const size_t count = std::min(size_t(length * clip.sampleRate), clip.frameCount() - first);
    for (size_t i = 0; i < count; ++i) {
        const float v = sound(double(i) / clip.sampleRate);
        for (size_t c = 0; c < channels; ++c) clip.samples[(first + i) * channels + c] += v;
    }
}

// A click: a burst of noise that dies away within a few tens of milliseconds.
void AddClick(engine::AudioClip& clip, double at, float level, Noise& noise) {
    Mix(clip, at, 0.15, [&](double t) { return level * noise.Next() * float(std::exp(-t / 0.02)); });
}

// A plucked tone: 5 ms rise, then a decay over `decay` seconds, with a few harmonics.
void AddTone(engine::AudioClip& clip, double at, double hz, float level, double decay = 0.15) {
    Mix(clip, at, decay * 12, [=](double t) {
        const double envelope = std::min(1.0, t / 0.005) * std::exp(-t / decay);
        double v = 0;
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * std::numbers::pi * hz * h * t) / h;
        return float(level * envelope * v / 2.1);
    });
}

std::vector<double> Times(const OnsetAnalysis& result) {
    std::vector<double> times;
    for (const Onset& onset : result.onsets) times.push_back(onset.time);
    return times;
}

// Every expected moment is found once, in the right analysis frame (one either side allowed) and
// within 15 ms, and nothing else is found.
void ExpectOnsetsAt(const OnsetAnalysis& result, const std::vector<double>& expected, int rate) {
    ASSERT_EQ(result.onsets.size(), expected.size())
        << ::testing::PrintToString(Times(result)) << " expected " << ::testing::PrintToString(expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_NEAR(result.onsets[i].time, expected[i], 0.015);
        EXPECT_NEAR(result.onsets[i].frame, GetAnalysisFrameAt(expected[i], rate), 1);
    }
}

const std::vector<double> kClickTimes = {0.5, 1.0, 1.37, 1.9, 2.25, 2.5, 2.62, 3.3, 4.01, 4.5};

TEST(OnsetAnalyzer, FindsEveryClickInItsFrameAt44100And48000Hz) {
    for (int rate : {44100, 48000}) {
        SCOPED_TRACE(rate);
        engine::AudioClip clip = Silence(rate, 2, 5.0);
        Noise noise;
        for (size_t i = 0; i < kClickTimes.size(); ++i) {
            AddClick(clip, kClickTimes[i], i % 2 ? 0.5f : 0.1f, noise);  // loud and soft ones
        }
        const OnsetAnalysis result = AnalyzeClip(clip);
        EXPECT_EQ(result.sampleRate, rate);
        EXPECT_EQ(result.channels, 2);
        EXPECT_DOUBLE_EQ(result.duration, 5.0);
        EXPECT_EQ(result.totalFrames, analysis::GetAnalysisFrameCount(int64_t{rate} * 5, rate));  // 1470-sample frames
        ExpectOnsetsAt(result, kClickTimes, rate);
    }
}

TEST(OnsetAnalyzer, FindsToneBurstsOfAnyPitchAndLevelOverAHeldChord) {
    engine::AudioClip clip = Silence(44100, 1, 7.0);
    // A soft chord held under everything (its own start is an onset), as music has.
    Mix(clip, 0.2, 6.8, [](double t) {
        return float(0.03 *
                     (std::sin(2 * std::numbers::pi * 196 * t) + std::sin(2 * std::numbers::pi * 247 * t)));
    });
    const struct {
        double at, hz;
        float level;
    } bursts[] = {{0.8, 110, 0.5f},  {1.4, 440, 0.05f}, {1.9, 1760, 0.3f}, {2.6, 5000, 0.1f},
                  {3.1, 82, 0.4f},   {3.55, 660, 0.5f}, {3.8, 880, 0.2f},  {4.6, 3000, 0.03f},
                  {5.2, 330, 0.25f}, {5.5, 1200, 0.15f}};
    std::vector<double> expected = {0.2};
    for (const auto& b : bursts) {
        AddTone(clip, b.at, b.hz, b.level);
        expected.push_back(b.at);
    }
    ExpectOnsetsAt(AnalyzeClip(clip), expected, 44100);
}

TEST(OnsetAnalyzer, HeldNotesWithVibratoAndSilenceGiveNoOnsets) {
    engine::AudioClip clip = Silence(44100, 1, 6.0);
    // One note at 1 s that wobbles a quarter tone at 6 Hz until the end: one onset, at its start.
    Mix(clip, 1.0, 5.0, [](double t) {
        const double phase =
            2 * std::numbers::pi *
            (440 * t + 440 * 0.014 / (2 * std::numbers::pi * 6) * std::sin(2 * std::numbers::pi * 6 * t));
        return float(0.3 * std::min(1.0, t / 0.01) * std::sin(phase));
    });
    ExpectOnsetsAt(AnalyzeClip(clip), {1.0}, 44100);

    const OnsetAnalysis silent = AnalyzeClip(Silence(44100, 2, 3.0));
    EXPECT_TRUE(silent.onsets.empty());
    EXPECT_EQ(silent.totalFrames, 90);

    const OnsetAnalysis empty = AnalyzeClip(Silence(44100, 2, 0.0));
    EXPECT_TRUE(empty.onsets.empty());
    EXPECT_EQ(empty.totalFrames, 0);
}

TEST(OnsetAnalyzer, ResultDoesNotDependOnHowTheSongIsChunkedOrHowManyThreadsShareTheSpectra) {
    engine::AudioClip clip = Silence(44100, 2, 3.0);
    Noise noise;
    for (double at : {0.3, 0.9, 1.25, 2.0, 2.9}) AddClick(clip, at, 0.3f, noise);
    const OnsetAnalysis whole = AnalyzeClip(clip);

    const struct {
        size_t chunkFrames;
        int threads;
    } cases[] = {{1, 1}, {441, 1}, {5000, 1}, {441, 3}, {1 << 16, 4}};
    for (const auto [chunkFrames, threads] : cases) {
        SCOPED_TRACE(std::to_string(chunkFrames) + " frames a chunk, " + std::to_string(threads) + " threads");
        analysis::OnsetSettings settings;
        settings.spectrumThreads = threads;
        analysis::OnsetAnalyzer analyzer(clip.sampleRate, clip.channels, settings);
        const std::span<const float> samples(clip.samples);
        for (size_t start = 0; start < samples.size(); start += chunkFrames * 2) {
            analyzer.Push(samples.subspan(start, std::min(chunkFrames * 2, samples.size() - start)));
        }
        const OnsetAnalysis chunked = analyzer.Finish();
        ASSERT_EQ(chunked.onsets.size(), whole.onsets.size());
        for (size_t i = 0; i < whole.onsets.size(); ++i) {
            EXPECT_EQ(chunked.onsets[i].frame, whole.onsets[i].frame);
            EXPECT_EQ(chunked.onsets[i].time, whole.onsets[i].time);
            EXPECT_EQ(chunked.onsets[i].strength, whole.onsets[i].strength);
            EXPECT_EQ(chunked.onsets[i].rank, whole.onsets[i].rank);
        }
        EXPECT_EQ(chunked.totalFrames, whole.totalFrames);
    }
}

// A minute of a busy tune: notes at uneven gaps of a tenth to half a second, in changing pitches and
// levels, with a kick on about every other note.
engine::AudioClip BusyTune() {
    engine::AudioClip clip = Silence(44100, 2, 60.0);
    Noise noise;
    std::mt19937 random(11);
    const double gaps[] = {0.1, 0.125, 0.15, 0.2, 0.25, 0.3, 0.375, 0.5};
    const double pitches[] = {196, 220, 247, 262, 294, 330, 349, 392, 440, 523};
    std::uniform_int_distribution<size_t> gap(0, std::size(gaps) - 1);
    std::uniform_int_distribution<size_t> pitch(0, std::size(pitches) - 1);
    std::uniform_real_distribution<float> level(0.03f, 0.4f);
    for (double at = 1.0; at < 59.0; at += gaps[gap(random)]) {
        const float loudness = level(random);
        AddTone(clip, at, pitches[pitch(random)], loudness, 0.1);
        if (loudness > 0.2f)
            AddClick(clip, at, loudness / 2, noise);
    }
    return clip;
}

TEST(OnsetAnalyzer, HarderLevelsGetMoreWavesFromTheSameSong) {
    const OnsetAnalysis result = AnalyzeClip(BusyTune());
    ASSERT_GT(result.onsets.size(), 200u);

    // About four notes a second: Easy keeps about one a second, each level more, Legend more than
    // twice Easy's.
    std::vector<size_t> counts;
    for (CustomLevel level :
         {CustomLevel::Easy, CustomLevel::Normal, CustomLevel::Hard, CustomLevel::Legend}) {
        SeededRandom random(7);
        ComboLibrary combos(random);
        FileBuiltInCombos(combos);
        counts.push_back(
            GenerateWavesFromOnsets(std::span<const Onset>(result.onsets), level, combos, random).size());
    }
    const double seconds = 56.0;  // waves start at frame 100
    EXPECT_LT(double(counts[0]) / seconds, 1.5) << ::testing::PrintToString(counts);
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[2]);
    EXPECT_LT(counts[2], counts[3]);
    EXPECT_GT(counts[3], 2 * counts[0]);
}

}  // namespace
