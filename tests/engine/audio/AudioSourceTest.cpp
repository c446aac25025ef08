/*
 * Drives audio sources through a mixer on a hand-pulled device and checks that playback time
 * follows what a listener would have heard. Each pull renders frames through the mixer. The heard
 * position trails the frames handed over by the device latency, so expected numbers are pulled
 * frames minus latency, converted to clip frames where the rates differ. Ended handlers wait for a
 * call to the mixer's Update, so tests pull first, update next and then look at the counters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestSupport.h"

namespace {

using audiotest::FakeAudioDevice;
using audiotest::MakeConstantClip;
using audiotest::MakeRampClip;

// A mixer on a fake device: 48 kHz stereo, 256-frame blocks, 512 frames of latency unless told.
struct MixerOnDevice {
    explicit MixerOnDevice(int rate = 48000, int latency = 512, int channels = 2) : device(latency) {
        // Opening configures the mixer with the device format, so a rig is ready to pull once
        // built. The mixer is declared before the device and so outlives the device that points to
        // it.
        device.Open({rate, channels, 256}, mixer);
    }
    engine::AudioMixer mixer;
    FakeAudioDevice device;
};

TEST(AudioSource, PositionIsFramesHandedMinusLatencyAndHoldsWhilePaused) {
    MixerOnDevice rig;
    engine::AudioSource song(rig.mixer);
    song.SetClip(MakeRampClip(48000, 2, 48000));
    song.Play();

    // The first 512 frames handed are still in the device: nothing has been heard yet.
    rig.device.Pull(256);
    EXPECT_EQ(song.GetPositionFrames(), 0);
    // 256 + 1744 = 2000 frames handed in all, of which the last 512 are still unheard, leaving
    // 1488.
    rig.device.Pull(1744);
    EXPECT_EQ(song.GetPositionFrames(), 2000 - 512);
    EXPECT_DOUBLE_EQ(song.GetPositionSeconds(), 1488.0 / 48000.0);

    song.Pause();
    EXPECT_TRUE(song.IsPaused());
    // The device keeps running during a pause and gets silence. Those 1000 frames must not count
    // as progress, or the position would jump to 2488.
    const std::vector<float> paused = rig.device.Pull(1000);
    EXPECT_EQ(song.GetPositionFrames(), 1488);
    for (float s : paused) {
        ASSERT_EQ(s, 0.0f);
    }

    // Resuming hands the next frame after the last one handed: nothing skipped, nothing repeated.
    song.UnPause();
    const std::vector<float> resumed = rig.device.Pull(100);
    EXPECT_FLOAT_EQ(resumed[0], 2000.0f / 48000.0f);
    // 2100 clip frames handed minus 512 gives 1588, with the silent frames left out.
    EXPECT_EQ(song.GetPositionFrames(), 1588);
}

struct RateCase {
    int clipRate;
    int deviceRate;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RateCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.clipRate << " Hz clip on a " << c.deviceRate << " Hz device";
}

class AudioSourceResampling : public testing::TestWithParam<RateCase> {};

// Whatever the two rates, one second of device time plays one second of the clip, and the clip is
// heard to its end after exactly its length plus the latency.
TEST_P(AudioSourceResampling, KeepsTimeAndEndsOnTheLastHeardFrame) {
    const RateCase rates = GetParam();
    const int latency = 700;
    MixerOnDevice rig(rates.deviceRate, latency);
    engine::AudioSource song(rig.mixer);
    const int clipFrames = 2 * rates.clipRate;
    song.SetClip(MakeRampClip(rates.clipRate, 2, clipFrames));
    song.Play();

    // The extra latency frames make exactly one second heard, which is clipRate clip frames
    // whatever the device rate.
    const std::vector<float> first = rig.device.Pull(rates.deviceRate + latency);
    EXPECT_EQ(song.GetPositionFrames(), rates.clipRate);
    EXPECT_NEAR(song.GetPositionSeconds(), 1.0, 1e-12);

    // The ramp comes out at the device rate: device frame i carries source frame i × clip / device.
    for (int i = 0; i < rates.deviceRate; i += 997) {
        // For a 44100 Hz clip on a 48000 Hz device, device frame 997 falls at source frame 915.99.
        // The 1e-6 tolerance demands interpolation: taking the nearest sample of an 88200-frame
        // ramp can be off by 0.5 / 88200, about 5.7e-6.
        const double sourceFrame = double(i) * rates.clipRate / rates.deviceRate;
        ASSERT_NEAR(first[static_cast<size_t>(2 * i)], sourceFrame / clipFrames, 1e-6)
            << "device frame " << i;
        ASSERT_EQ(first[static_cast<size_t>(2 * i)], first[static_cast<size_t>(2 * i + 1)]);
    }

    // The clip lasts two seconds. This leaves one device frame of it unheard, so the source must
    // still count as playing until the next single-frame pull.
    rig.device.Pull(rates.deviceRate - 1);
    EXPECT_TRUE(song.IsPlaying());
    rig.device.Pull(1);
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_EQ(song.GetPositionFrames(), clipFrames);
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioSourceResampling,
                         testing::Values(RateCase{48000, 44100}, RateCase{44100, 48000},
                                         RateCase{22050, 44100}, RateCase{96000, 44100},
                                         RateCase{44100, 44100}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in parameter
                             // names and needs them unique, hence names such as
                             // Clip48000OnDevice44100.
                             return "Clip" + std::to_string(info.param.clipRate) + "OnDevice" +
                                    std::to_string(info.param.deviceRate);
                         });

TEST(AudioSource, EndedHandlerRunsOnceInUpdateAfterTheLastFrameIsHeard) {
    MixerOnDevice rig(48000, 256);
    engine::AudioSource song(rig.mixer);
    int ended = 0;
    song.SetOnEnded([&] { ++ended; });
    song.SetClip(MakeConstantClip(48000, 2, 1000, 0.5f));
    song.SetPositionFrames(200);
    song.Play();

    // Starting at frame 200 leaves 800 of the 1000 frames, and the last is heard after 800 + 256 =
    // 1056 pulled frames. This stops one short.
    rig.device.Pull(800 + 255);
    rig.mixer.Update();
    EXPECT_TRUE(song.IsPlaying());
    EXPECT_EQ(ended, 0);

    rig.device.Pull(1);
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_EQ(ended, 0) << "handlers run on the main thread, in Update";
    rig.mixer.Update();
    // A second Update with nothing new to report shows that the end is raised once, not on every
    // update.
    rig.mixer.Update();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(song.GetPositionFrames(), 1000);

    // Playing again after the end starts over from the beginning; Stop raises nothing.
    song.Play();
    EXPECT_EQ(song.GetPositionFrames(), 0);
    rig.device.Pull(10);
    song.Stop();
    // 2000 frames would be enough to finish the clip and its latency, so a source still running
    // after Stop would raise a second end here.
    rig.device.Pull(2000);
    rig.mixer.Update();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(song.GetPositionFrames(), 0);
}

TEST(AudioSource, SeekReadsTheNewPlaceAtOnceAndPlaysFromIt) {
    MixerOnDevice rig(48000, 512);
    engine::AudioSource song(rig.mixer);
    song.SetClip(MakeRampClip(48000, 2, 48000));

    song.SetPositionSeconds(0.5);
    EXPECT_EQ(song.GetPositionFrames(), 24000);
    song.Play();
    // The output starts with the sought frame, 24000 / 48000 = 0.5, while the position stays put
    // because all 512 frames are still within the latency.
    const std::vector<float> out = rig.device.Pull(512);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_EQ(song.GetPositionFrames(), 24000) << "the new place is not heard before the latency";
    rig.device.Pull(100);
    EXPECT_EQ(song.GetPositionFrames(), 24100);

    // Places outside the clip are clamped: below zero to the start, past the end to the length,
    // 48000, which is one past the last frame.
    song.SetPositionFrames(-5);
    EXPECT_EQ(song.GetPositionFrames(), 0);
    song.SetPositionFrames(1 << 30);
    EXPECT_EQ(song.GetPositionFrames(), 48000);
    song.Stop();
    EXPECT_EQ(song.GetPositionFrames(), 0);
}

TEST(AudioSource, DeviceRateChangeContinuesFromTheHeardFrame) {
    MixerOnDevice rig(48000, 512);
    engine::AudioSource song(rig.mixer);
    song.SetClip(MakeRampClip(48000, 2, 96000));
    song.Play();
    rig.device.Pull(1512);
    ASSERT_EQ(song.GetPositionFrames(), 1000);

    // Opening a second device on the same mixer configures it anew at 44100 Hz. The 512 frames
    // handed to the old device but not heard are played again, so output resumes at frame 1000,
    // not 1512.
    FakeAudioDevice reopened(441);
    reopened.Open({44100, 2, 256}, rig.mixer);
    EXPECT_EQ(song.GetPositionFrames(), 1000);
    // After the new latency of 441 frames, 44100 device frames are one second, or 48000 frames of
    // this clip.
    const std::vector<float> out = reopened.Pull(441 + 44100);
    EXPECT_FLOAT_EQ(out[0], 1000.0f / 96000.0f);
    EXPECT_EQ(song.GetPositionFrames(), 1000 + 48000);
}

TEST(AudioSource, UnplayableClipsAreRefusedAndLeaveTheSourceSilent) {
    // Copying the clip gives an object whose fields the test can spoil one at a time, leaving the
    // rest valid.
    auto noChannels = std::make_shared<engine::AudioClip>(*MakeConstantClip(48000, 2, 100, 0.5f));
    noChannels->channels = 0;
    auto noRate = std::make_shared<engine::AudioClip>(*MakeConstantClip(48000, 2, 100, 0.5f));
    noRate->sampleRate = 0;
    const engine::AudioClipPtr empty = MakeConstantClip(48000, 2, 0, 0.5f);

    for (const engine::AudioClipPtr& clip :
         {engine::AudioClipPtr(noChannels), engine::AudioClipPtr(noRate), empty}) {
        MixerOnDevice rig;
        engine::AudioSource song(rig.mixer);
        // The log counts are shared by the whole program, so they are cleared to count the one
        // error of this pass.
        engine::Log::ResetCounts();
        song.SetClip(clip);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(song.GetClip(), nullptr);
        song.Play();
        EXPECT_FALSE(song.IsPlaying());
        EXPECT_EQ(song.GetLengthSeconds(), 0.0);
        for (float s : rig.device.Pull(256)) {
            ASSERT_EQ(s, 0.0f);
        }
    }
}

TEST(AudioSource, OutlivingItsMixerDoesNothing) {
    auto mixer = std::make_unique<engine::AudioMixer>();
    engine::AudioSource song(*mixer);
    song.SetClip(MakeConstantClip(48000, 2, 100, 0.5f));
    // The mixer goes first here, so both Play and the source's own destructor run without it and
    // must not reach into it.
    mixer.reset();
    song.Play();
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_EQ(song.GetPositionFrames(), 0);
}

TEST(AudioSource, AnEndedHandlerMayDestroyAnotherSourceThatEndedWithIt) {
    MixerOnDevice rig(48000, 0);
    auto first = std::make_unique<engine::AudioSource>(rig.mixer);
    auto second = std::make_unique<engine::AudioSource>(rig.mixer);
    int secondEnded = 0;
    // Both clips end within the same pull, so both ends are due in one Update. The first handler
    // destroys the second source, and the mixer must then neither call that source's handler nor
    // touch the source.
    first->SetOnEnded([&] { second.reset(); });
    second->SetOnEnded([&] { ++secondEnded; });
    for (engine::AudioSource* source : {first.get(), second.get()}) {
        source->SetClip(MakeConstantClip(48000, 2, 100, 0.1f));
        source->Play();
    }
    rig.device.Pull(200);
    rig.mixer.Update();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondEnded, 0);
}

}  // namespace
