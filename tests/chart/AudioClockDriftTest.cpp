// The play's clock over a long song: a 10-minute clip played through the virtual device, which pulls
// blocks of irregular sizes at irregular moments (game frames of uneven length, stalls), never reads
// more than one analysis frame away from what the device has truly consumed less its latency, at
// the usual output rates and with a clip at another rate than the output's.
#include "chart/analyser/AudioAnalyser.h"
#include "chart/analysis/AnalysisFrames.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "platform/audio/VirtualAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <random>
#include <thread>

namespace {

constexpr double kClipSeconds = 600.0;
constexpr int kLatencyFrames = 1024;

struct DriftCase {
    int deviceRate;
    int clipRate;
};

std::ostream& operator<<(std::ostream& out, const DriftCase& c) {
    return out << c.clipRate << " Hz clip on a " << c.deviceRate << " Hz output";
}

// Mono silence with a click every second, so the analysis has onsets to report.
engine::AudioClipPtr LongClip(int rate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "long";
    clip->sampleRate = rate;
    clip->channels = 1;
    clip->samples.assign(static_cast<size_t>(kClipSeconds * rate), 0.0f);
    for (size_t at = static_cast<size_t>(rate); at + 64 < clip->samples.size(); at += static_cast<size_t>(rate))
        for (size_t i = 0; i < 64; ++i) clip->samples[at + i] = (i % 2 ? 0.8f : -0.8f);
    return clip;
}

class AudioClockDrift : public ::testing::TestWithParam<DriftCase> {
protected:
    void SetUp() override {
        previousStore = engine::PlayerPrefs::SetStore(store.get());
        previousMixer = engine::Audio::SetMixer(&mixer);
        ASSERT_TRUE(device.Open({GetParam().deviceRate, 2, 512}, mixer)) << device.GetLastError();
        // Pulls from 64 to 2048 frames, and now and then a late callback's 4096.
        device.SetBlockPattern([this] {
            return rng() % 50 == 0 ? 4096 : std::uniform_int_distribution<int>(64, 2048)(rng);
        });
        device.Start();
        engine.AddHook(engine::FramePhase::Input, [this] {
            device.Pump();
            mixer.Update();
        });
        analyser = engine::GameObject::Create("analyser")->AddComponent<AudioAnalyser>();
    }
    void TearDown() override {
        engine::Audio::SetMixer(previousMixer);
        engine::PlayerPrefs::SetStore(previousStore);
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previousStore = nullptr;
    engine::AudioMixer* previousMixer = nullptr;
    engine::ManualClock clock;
    engine::AudioMixer mixer;
    platform::VirtualAudioDevice device{clock, kLatencyFrames};
    engine::Engine engine{clock};
    std::mt19937 rng{20270101};
    AudioAnalyser* analyser = nullptr;
};

TEST_P(AudioClockDrift, TheHeardFrameStaysWithinOneFrameOfTheConsumedSamplesForTenMinutes) {
    const auto [deviceRate, clipRate] = GetParam();
    analyser->SetAudioClip(LongClip(clipRate));
    for (int i = 0; i < 20000 && !analyser->IsLoaded(); ++i) {
        engine.StepFrames(clock, 1, 1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the analysis runs on real time
    }
    ASSERT_TRUE(analyser->IsLoaded());
    const int32_t totalFrames = analyser->GetTotalFrames();
    ASSERT_EQ(totalFrames, analysis::GetAnalysisFrameCount(static_cast<int64_t>(kClipSeconds * clipRate), clipRate));

    int32_t nextReport = 0;
    bool inOrder = true;
    analyser->GetEventProvider().timingUpdate.AddListener(analyser, [&](int32_t index, float) {
        inOrder = inOrder && index == nextReport;
        ++nextReport;
    });
    int ended = 0;
    analyser->songEnded.AddListener(analyser, [&] { ++ended; });

    const int64_t consumedBefore = device.GetConsumedFrames();
    analyser->Play();
    const double frameSize = analysis::GetAnalysisFrameSize(clipRate);
    std::uniform_real_distribution<double> frameSeconds(0.004, 0.040);
    double worstFrames = 0.0;
    int steps = 0;
    while (ended == 0 && steps < 200000) {
        // Uneven game frames, and now and then a stall of a tenth of a second.
        engine.StepFrames(clock, 1, rng() % 200 == 0 ? 0.1 : frameSeconds(rng));
        ++steps;
        if (ended != 0)
            break;
        // What the device has consumed since the song started, less what it still holds, in the
        // clip's samples: computed here on its own, in seconds.
        const int64_t consumed = device.GetConsumedFrames() - consumedBefore;
        const double heardSeconds = std::max<int64_t>(0, consumed - kLatencyFrames) / double(deviceRate);
        const double truth = std::min(heardSeconds * clipRate, kClipSeconds * clipRate) / frameSize;
        const double error = std::abs(analyser->GetHeardFrameExact() - truth);
        worstFrames = std::max(worstFrames, error);
        ASSERT_LE(error, 1.0) << "at " << heardSeconds << " s";
        ASSERT_LE(std::abs(analyser->GetCurrentFrame() - std::min<int32_t>(static_cast<int32_t>(truth), totalFrames - 1)),
                  1)
            << "at " << heardSeconds << " s";
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(nextReport, totalFrames) << "every frame reported once";
    // Well inside the frame: the clock is the consumed count to the sample, rounding aside.
    EXPECT_LE(worstFrames * frameSize, 2.0) << "samples";
    RecordProperty("worst_error_frames", std::to_string(worstFrames));
    RecordProperty("game_frames", steps);
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioClockDrift,
                         ::testing::Values(DriftCase{44100, 44100}, DriftCase{48000, 48000},
                                           DriftCase{96000, 96000}, DriftCase{48000, 44100},
                                           DriftCase{96000, 44100}, DriftCase{44100, 48000}),
                         [](const ::testing::TestParamInfo<DriftCase>& info) {
                             return "Clip" + std::to_string(info.param.clipRate) + "OnOutput" +
                                    std::to_string(info.param.deviceRate);
                         });

}  // namespace
