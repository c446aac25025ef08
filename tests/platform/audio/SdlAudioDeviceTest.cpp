/*
 * Runs the SDL audio device with a real callback thread, and checks how a backend is chosen by
 * name and replaced when it cannot open. The driver is selected through an environment variable,
 * which belongs to the whole process, so it is set before a device opens and removed afterwards.
 * The device opens paused: the test prepares a source on the mixer, and rendering begins with
 * Start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/time/Clock.h"
#include "platform/audio/AudioDeviceFactory.h"
#include "platform/audio/SdlAudioDevice.h"

namespace {

// SDL's "dummy" driver runs the callback on its own thread at the device's pace with no sound card.
class SdlDummyAudio : public testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

// Polls every 5 ms for about five seconds, because the callback thread keeps its own pace. The
// condition is tested before the deadline, so one that already holds returns true without
// sleeping.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(SdlDummyAudio, OpensFloatStereoAndPlaysFromItsCallbackThread) {
    engine::AudioMixer mixer;
    platform::SdlAudioDevice device;
    device.SetExtraLatencyFrames(100);
    ASSERT_TRUE(device.Open({48000, 2, 512}, mixer)) << device.GetLastError();
    EXPECT_EQ(device.GetDriverName(), "dummy");
    const engine::AudioFormat format = device.GetFormat();
    // The rate and buffer granted may differ from those requested, so they are only required to be
    // positive, and later checks use the reported format.
    EXPECT_EQ(format.channels, 2);
    EXPECT_GT(format.sampleRate, 0);
    EXPECT_GT(format.bufferFrames, 0);
    // The extra latency comes on top of one device buffer: 612 frames if 512 were granted.
    EXPECT_EQ(format.latencyFrames, format.bufferFrames + 100);
    EXPECT_EQ(mixer.GetFormat(), format);

    engine::AudioSource song(mixer);
    // A minute of sound cannot run out during the five seconds that WaitFor allows.
    song.SetClip(audiotest::MakeConstantClip(44100, 2, 44100 * 60, 0.1f));
    song.Play();
    EXPECT_EQ(mixer.GetRenderedFrames(), 0) << "opened paused";
    device.Start();
    EXPECT_TRUE(WaitFor([&] { return song.GetPositionFrames() > 0; }));

    device.SetExtraLatencyFrames(0);
    EXPECT_EQ(mixer.GetFormat().latencyFrames, format.bufferFrames);

    device.Stop();
    const int64_t stopped = mixer.GetRenderedFrames();
    // At 48000 Hz a 512-frame buffer lasts about 10.7 ms, so 50 ms would show several more
    // callbacks if Stop had left them running.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(mixer.GetRenderedFrames(), stopped);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
}

TEST(AudioDeviceFactory, ChoosesTheBackendByName) {
    EXPECT_EQ(platform::ParseAudioBackend("sdl"), platform::AudioBackend::Sdl);
    EXPECT_EQ(platform::ParseAudioBackend("headless"), platform::AudioBackend::Headless);
    EXPECT_EQ(platform::ParseAudioBackend("Sdl"), std::nullopt);
    EXPECT_EQ(platform::ParseAudioBackend(""), std::nullopt);

    engine::ManualClock clock;
    EXPECT_EQ(platform::CreateAudioDevice(platform::AudioBackend::Sdl, clock)->GetName(), "sdl");
    EXPECT_EQ(platform::CreateAudioDevice(platform::AudioBackend::Headless, clock)->GetName(), "headless");
}

TEST(AudioDeviceFactory, FallsBackToHeadlessWhenSdlCannotOpen) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::ManualClock clock;
    engine::AudioMixer mixer;
    // The counts are shared by the process; clearing them makes the single warning below the one
    // from this fallback.
    engine::Log::ResetCounts();
    const auto device = platform::OpenAudioDevice(platform::AudioBackend::Sdl, clock, {48000, 2, 512}, mixer);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetName(), "headless");
    EXPECT_TRUE(device->IsOpen());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1);
}

}  // namespace
