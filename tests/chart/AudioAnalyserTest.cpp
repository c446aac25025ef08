#include "app/GameRuntime.h"
#include "chart/analyser/AudioAnalyser.h"
#include "chart/analysis/AnalysisFrames.h"
#include "core/TimingOffsets.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "testkit/TempFolder.h"

namespace {

// Stereo silence with short noise bursts (decaying clicks) at the given seconds.
engine::AudioClipPtr ClickTrack(int sampleRate, double seconds, const std::vector<double>& clicks) {
    // Samples are interleaved, two per frame, and both channels get the same value. The noise
    // starts from a fixed seed, so a given set of arguments yields the same track each time.
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "clicks";
    clip->sampleRate = sampleRate;
    clip->channels = 2;
    clip->samples.assign(static_cast<size_t>(seconds * sampleRate) * 2, 0.0f);
    uint32_t noise = 12345;
    for (double at : clicks) {
        size_t start = static_cast<size_t>(at * sampleRate);
        // A burst lasts 30 ms, 1323 frames at 44100 Hz, and is cut short at the end of the clip.
        for (size_t i = 0; i < static_cast<size_t>(0.03 * sampleRate) && start + i < clip->frameCount(); ++i) {
            noise = noise * 1664525u + 1013904223u;
            // Sixteen bits of the noise are mapped to the range from -1 up to just under 1, then
            // faded with a time constant of 5 ms. By the end of the burst the level is down to
            // e^-6, about 0.25 percent, so it stops without a second click.
            float value = (float((noise >> 8) & 0xffff) / 32768.0f - 1.0f) * std::exp(-float(i) / (0.005f * sampleRate));
            clip->samples[(start + i) * 2] = clip->samples[(start + i) * 2 + 1] = 0.8f * value;
        }
    }
    return clip;
}

class AudioAnalyserTest : public ::testing::TestWithParam<int> {
protected:
    // Opening the game here and not in a constructor allows ASSERT, and a failure then skips the
    // test body.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(runtime.Open({data.Path().string()}, error)) << error;
        analyser = engine::GameObject::Create("analyser")->AddComponent<AudioAnalyser>();
    }
    // Steps game frames of `seconds` until `done` or `limit` frames; the worker runs on real time.
    template <class Done>
    void StepUntil(Done done, int limit, double seconds) {
        // The short sleep gives the worker real time while it analyses. Once the clip is loaded
        // there is no sleep, and the song plays as fast as frames can be stepped.
        for (int i = 0; i < limit && !done(); ++i) {
            runtime.GetEngine().StepFrames(clock, 1, seconds);
            if (!analyser->IsLoaded()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testkit::TempFolder data;
    engine::ManualClock clock;
    app::GameRuntime runtime{clock, platform::AudioBackend::Headless};
    AudioAnalyser* analyser = nullptr;
};

TEST_P(AudioAnalyserTest, ReportsEveryFrameInOrderOnsetsAheadAndTheEndOnce) {
    const int rate = GetParam();
    std::vector<double> clicks;
    // Fourteen clicks, from 4.0 to 10.5 seconds. A half is exact in binary, so the sum does not
    // drift and the count is certain.
    for (double t = 4.0; t < 11.0; t += 0.5) clicks.push_back(t);
    analyser->SetAudioClip(ClickTrack(rate, 12.0, clicks));

    int loaded = 0;
    analyser->songLoaded.AddListener(analyser, [&] { ++loaded; });
    StepUntil([&] { return loaded > 0; }, 5000, 1.0 / 60);
    ASSERT_EQ(loaded, 1);
    const int32_t totalFrames = analysis::GetAnalysisFrameCount(int64_t{rate} * 12, rate);
    EXPECT_EQ(analyser->GetTotalFrames(), totalFrames);
    ASSERT_EQ(analyser->GetAnalysis().onsets.size(), clicks.size());

    std::vector<int32_t> frames;
    std::vector<std::pair<int32_t, int32_t>> onsetAtFrame;  // onset frame, frame being heard
    int ended = 0;
    auto& provider = analyser->GetEventProvider();
    // The listeners are added before Play, so that frame 0 is not missed.
    provider.timingUpdate.AddListener(analyser, [&](int32_t index, float) { frames.push_back(index); });
    provider.onset.AddListener(analyser, [&](OnsetType, const analysis::Onset& onset) {
        // Stores the onset's own frame beside the last frame reported so far, or -1 when none has
        // been, to measure how far ahead the report came.
        onsetAtFrame.emplace_back(onset.frame, frames.empty() ? -1 : frames.back());
    });
    analyser->songEnded.AddListener(analyser, [&] { ++ended; });

    analyser->Play();
    // 20 game frames per second: fewer than the 30 analysis frames, so reports must catch up.
    StepUntil([&] { return ended > 0; }, 400, 1.0 / 20);
    // Half a second more after the end, to catch a second end report or late frames.
    runtime.GetEngine().StepFrames(clock, 10, 1.0 / 20);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(frames.size(), size_t(totalFrames));
    // Equality with the index rules out gaps, repeats and swaps all at once.
    for (size_t i = 0; i < frames.size(); ++i) ASSERT_EQ(frames[i], int32_t(i));

    ASSERT_EQ(onsetAtFrame.size(), clicks.size());
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_NEAR(onsetAtFrame[i].first, analysis::GetAnalysisFrameAt(clicks[i], rate), 1);
        // Reported at least the look-ahead before its frame is heard.
        EXPECT_LE(onsetAtFrame[i].second + 1, onsetAtFrame[i].first - AnalysisEventProvider::kTargetOffset + 1);
    }
}

// A play that follows an authored chart asks for no onsets: the clip is loaded on the next frame
// with the frames the full analysis counts, and plays every frame without an onset report.
TEST_P(AudioAnalyserTest, AClipWithoutOnsetsLoadsOnTheNextFrameWithTheSameFrames) {
    const int rate = GetParam();
    const engine::AudioClipPtr clip = ClickTrack(rate, 3.0, {1.0, 2.0});
    analyser->SetAudioClip(clip);
    StepUntil([&] { return analyser->IsLoaded(); }, 5000, 1.0 / 60);
    ASSERT_TRUE(analyser->IsLoaded());
    const analysis::OnsetAnalysis found = analyser->GetAnalysis();
    ASSERT_FALSE(found.onsets.empty());

    int loaded = 0;
    int onsets = 0;
    std::vector<int32_t> frames;
    analyser->songLoaded.AddListener(analyser, [&] { ++loaded; });
    analyser->GetEventProvider().onset.AddListener(analyser, [&](OnsetType, const analysis::Onset&) { ++onsets; });
    analyser->GetEventProvider().timingUpdate.AddListener(analyser,
                                                          [&](int32_t index, float) { frames.push_back(index); });
    analyser->SetAudioClip(clip, AudioAnalyser::Onsets::Skip);
    EXPECT_FALSE(analyser->IsLoaded());
    runtime.GetEngine().StepFrames(clock, 1, 1.0 / 60);
    ASSERT_EQ(loaded, 1);
    const analysis::OnsetAnalysis& counted = analyser->GetAnalysis();
    EXPECT_EQ(counted.totalFrames, found.totalFrames);
    EXPECT_EQ(counted.sampleFrames, found.sampleFrames);
    EXPECT_EQ(counted.sampleRate, found.sampleRate);
    EXPECT_EQ(counted.channels, found.channels);
    EXPECT_DOUBLE_EQ(counted.duration, found.duration);
    EXPECT_TRUE(counted.onsets.empty());

    int ended = 0;
    analyser->songEnded.AddListener(analyser, [&] { ++ended; });
    analyser->Play();
    StepUntil([&] { return ended > 0; }, 400, 1.0 / 20);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(frames.size(), size_t(found.totalFrames));
    EXPECT_EQ(onsets, 0);
}

TEST_P(AudioAnalyserTest, PauseHoldsTheClockAndAnUnplayableClipNeverLoads) {
    analyser->SetAudioClip(ClickTrack(GetParam(), 6.0, {1.0}));
    StepUntil([&] { return analyser->IsLoaded(); }, 5000, 1.0 / 60);
    ASSERT_TRUE(analyser->IsLoaded());
    analyser->Play();
    runtime.GetEngine().StepFrames(clock, 60, 1.0 / 60);
    int32_t before = analyser->GetCurrentFrame();
    // Whole analysis frames in a second: 44100 / 1470 = 30, and 48000 / 1470 = 32 with the
    // fraction dropped. The tolerance of 3 takes that up along with the latency.
    const int32_t perSecond = GetParam() / 1470;
    EXPECT_NEAR(before, perSecond, 3);  // one second, less the device's latency
    analyser->Pause();
    runtime.GetEngine().StepFrames(clock, 60, 1.0 / 60);
    EXPECT_EQ(analyser->GetCurrentFrame(), before);
    analyser->UnPause();
    runtime.GetEngine().StepFrames(clock, 30, 1.0 / 60);
    EXPECT_NEAR(analyser->GetCurrentFrame(), before + perSecond / 2, 3);

    // A clip with no samples replaces one that had loaded, so this also shows that the earlier
    // loaded state is not left standing.
    analyser->SetAudioClip(std::make_shared<engine::AudioClip>());
    runtime.GetEngine().StepFrames(clock, 30, 1.0 / 60);
    EXPECT_FALSE(analyser->IsLoaded());
}

// The output's stored audio offset moves the heard position back by its samples, read at Play; the
// exact position keeps the fraction of a frame.
TEST_P(AudioAnalyserTest, TheOutputsAudioOffsetMovesTheHeardPositionBack) {
    const int rate = GetParam();
    analyser->SetAudioClip(ClickTrack(rate, 6.0, {1.0}));
    StepUntil([&] { return analyser->IsLoaded(); }, 5000, 1.0 / 60);
    ASSERT_TRUE(analyser->IsLoaded());
    analyser->Play();
    runtime.GetEngine().StepFrames(clock, 120, 1.0 / 60);
    const int64_t unshifted = analyser->GetHeardSamples();
    ASSERT_GT(unshifted, rate);

    timing_offsets::SetAudioOffsetMs(engine::Audio::GetOutputName(), 250);
    analyser->Pause();
    analyser->Play();  // resumes, reading the stored offset
    EXPECT_EQ(analyser->GetAudioOffsetMs(), 250);
    EXPECT_EQ(analyser->GetHeardSamples(), unshifted - rate / 4);
    EXPECT_EQ(analyser->GetCurrentFrame(), (unshifted - rate / 4) / analysis::GetAnalysisFrameSize(rate));
    EXPECT_DOUBLE_EQ(analyser->GetHeardFrameExact(),
                     double(unshifted - rate / 4) / analysis::GetAnalysisFrameSize(rate));
    EXPECT_NEAR(analyser->GetFrameMilliseconds(), 1000.0 * 1470 / rate, 1e-9);

    // Another output keeps its own: none stored reads 0.
    EXPECT_EQ(timing_offsets::GetAudioOffsetMs("another output"), 0);
    analyser->SetAudioOffsetMs(5000);  // more than has played: the position never reads below 0
    EXPECT_EQ(analyser->GetHeardSamples(), 0);
    analyser->SetAudioOffsetMs(-100);  // early sound: ahead of the source, never past the clip
    EXPECT_EQ(analyser->GetHeardSamples(), unshifted + rate / 10);
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioAnalyserTest, ::testing::Values(44100, 48000));

}  // namespace
