/*
 * Plays sources and effects through a mixer into a fake device and checks the samples it pulls.
 * Most tests use clips of one constant value, so each output sample can be worked out as a sum of
 * value times volume. A device has to be opened with a format and the mixer before samples are
 * pulled from it. The tests cover delays, clipping, volumes, channel layouts, the limit on effect
 * voices and refused input. One test sends commands while a second thread renders.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <ostream>
#include <thread>

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestSupport.h"

namespace {

using audiotest::FakeAudioDevice;
using audiotest::MakeClip;
using audiotest::MakeConstantClip;

// The first frame index (device frames) at which channel 0 is not silent, or -1.
int FirstSoundingFrame(const std::vector<float>& out, int channels) {
    // Samples are interleaved, so stepping by the channel count visits channel 0 of each frame,
    // and dividing the index by it gives the frame.
    for (size_t i = 0; i < out.size(); i += static_cast<size_t>(channels)) {
        if (out[i] != 0.0f) {
            return static_cast<int>(i) / channels;
        }
    }
    return -1;
}

struct DelayCase {
    double delaySeconds;
    int expectedFrame;  // in the pull that follows the call
};

// GoogleTest calls this to describe the case in its messages.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << "delay " << c.delaySeconds << " s";
}

class AudioMixerEffectDelay : public testing::TestWithParam<DelayCase> {};

// Delays count in device frames from the first frame the device pulls after the call, also across
// blocks and with resampling (the effect is at 48 kHz, the device at 44.1 kHz).
TEST_P(AudioMixerEffectDelay, StartsOnTheFrameTheDelayNames) {
    engine::AudioMixer mixer;
    FakeAudioDevice device(512);
    device.Open({44100, 2, 256}, mixer);
    // Frames pulled before the call must not count towards the delay.
    device.Pull(100);
    ASSERT_TRUE(mixer.PlayEffect(MakeConstantClip(48000, 1, 48000, 1.0f), 0.5f, GetParam().delaySeconds));
    // Long enough for the largest delay in the table, which is 2205 frames.
    const std::vector<float> out = device.Pull(4096);
    const int first = FirstSoundingFrame(out, 2);
    EXPECT_EQ(first, GetParam().expectedFrame);
    // Stops the test when nothing sounded, since -1 would make a wild index below.
    ASSERT_GE(first, 0);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(2 * first)], 0.5f);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(2 * first + 1)], 0.5f);
}

// The expected frame is the delay times the device rate: 0.01 * 44100 = 441. Negative and NaN
// delays start at once.
INSTANTIATE_TEST_SUITE_P(Delays, AudioMixerEffectDelay,
                         testing::Values(DelayCase{0.0, 0}, DelayCase{0.01, 441}, DelayCase{0.05, 2205},
                                         DelayCase{-1.0, 0},
                                         DelayCase{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST(AudioMixer, SongAndEffectsAddAndTheSumIsClipped) {
    engine::AudioMixer mixer;
    FakeAudioDevice device(0);
    device.Open({48000, 2, 256}, mixer);
    engine::AudioSource song(mixer);
    song.SetClip(MakeConstantClip(48000, 2, 48000, 0.25f));
    song.Play();
    // The effects last 100 and 200 frames. Frame 0 hears both and the song, frame 150 only the
    // longer one and the song (0.5 + 0.25), and frame 250 the song alone.
    mixer.PlayEffect(MakeConstantClip(48000, 2, 100, 0.5f));
    mixer.PlayEffect(MakeConstantClip(48000, 2, 200, 0.5f));
    const std::vector<float> out = device.Pull(300);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.25 + 0.5 + 0.5 is held at 1";
    EXPECT_FLOAT_EQ(out[2 * 150], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * 250], 0.25f);
}

TEST(AudioMixer, StopAllEffectsSilencesEffectsButNotTheSong) {
    engine::AudioMixer mixer;
    FakeAudioDevice device(0);
    device.Open({48000, 2, 256}, mixer);
    engine::AudioSource song(mixer);
    song.SetClip(MakeConstantClip(48000, 2, 48000, 0.25f));
    song.Play();
    mixer.PlayEffect(MakeConstantClip(48000, 2, 48000, 0.5f));
    // 0.1 s is 4800 frames, so after the 100 pulled below this one has not sounded, yet it counts
    // as playing.
    mixer.PlayEffect(MakeConstantClip(48000, 2, 48000, 0.5f), 1.0f, 0.1);  // still waiting
    device.Pull(100);
    ASSERT_EQ(mixer.GetPlayingEffectCount(), 2);

    mixer.StopAllEffects();
    EXPECT_EQ(mixer.GetPlayingEffectCount(), 0);
    // Goes well past frame 4800, where the waiting effect would have been heard had it survived
    // the stop.
    for (float s : device.Pull(9600)) {
        ASSERT_FLOAT_EQ(s, 0.25f);
    }
    EXPECT_TRUE(song.IsPlaying());
}

TEST(AudioMixer, VolumeScalesSourcesAndEffectsWithinZeroToOne) {
    struct Case {
        float volume;
        float gain;
    };
    // Volumes are held between 0 and 1, and NaN becomes 0.
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f},
                         Case{std::nanf(""), 0.0f}}) {
        engine::AudioMixer mixer;
        FakeAudioDevice device(0);
        device.Open({48000, 2, 256}, mixer);
        engine::AudioSource song(mixer);
        song.SetClip(MakeConstantClip(48000, 2, 1000, 0.5f));
        song.SetVolume(c.volume);
        EXPECT_EQ(song.GetVolume(), c.gain);
        song.Play();
        EXPECT_FLOAT_EQ(device.Pull(1)[0], 0.5f * c.gain) << "source volume " << c.volume;
        // The song is stopped so that the next pull hears the effect alone.
        song.Stop();
        mixer.PlayEffect(MakeConstantClip(48000, 2, 1000, 0.5f), c.volume);
        EXPECT_FLOAT_EQ(device.Pull(1)[0], 0.5f * c.gain) << "effect volume " << c.volume;
    }
}

TEST(AudioMixer, ChannelsAreSpreadOverTheDevice) {
    // 1/√2, the gain at which centre and rear channels are folded into the front pair.
    const float h = 0.70710678f;
    struct Case {
        std::vector<float> clipFrame;
        int deviceChannels;
        std::vector<float> deviceFrame;
    };
    // The sums stay below 1, so clipping cannot hide a wrong gain. The largest is 0.2 + 0.3h +
    // 0.5h, about 0.77.
    const Case cases[] = {
        {{0.5f}, 2, {0.5f, 0.5f}},                                          // mono to both sides
        {{0.5f}, 6, {0.5f, 0.5f, 0, 0, 0, 0}},                              // mono to the front pair
        {{0.2f, 0.6f}, 1, {0.4f}},                                          // stereo averaged to mono
        {{0.2f, 0.6f}, 2, {0.2f, 0.6f}},                                    // as it is
        {{0.2f, 0.6f}, 4, {0.2f, 0.6f, 0, 0}},                              // front pair of a wider device
        {{0.1f, 0.2f, 0.3f, 0.4f}, 2, {0.1f + 0.3f * h, 0.2f + 0.4f * h}},  // quad: rears folded in
        {{0.1f, 0.2f, 0.3f, 0.9f, 0.4f, 0.5f},
         2,  // 5.1: centre to both, LFE dropped
         {0.1f + 0.3f * h + 0.4f * h, 0.2f + 0.3f * h + 0.5f * h}},
    };
    for (const Case& c : cases) {
        engine::AudioMixer mixer;
        FakeAudioDevice device(0);
        device.Open({48000, c.deviceChannels, 256}, mixer);
        const int clipChannels = static_cast<int>(c.clipFrame.size());
        // Each channel holds its own constant value, so a swapped or dropped channel changes the
        // result.
        mixer.PlayEffect(
            MakeClip(48000, clipChannels, 10, [&](int, int ch) { return c.clipFrame[size_t(ch)]; }));
        const std::vector<float> out = device.Pull(1);
        // One frame has one sample for each device channel. This must hold before the loop indexes
        // both lists.
        ASSERT_EQ(out.size(), c.deviceFrame.size());
        for (size_t ch = 0; ch < out.size(); ++ch) {
            EXPECT_NEAR(out[ch], c.deviceFrame[ch], 1e-6)
                << clipChannels << " channels to " << c.deviceChannels << ", channel " << ch;
        }
    }
}

// With every voice busy, a new effect takes the place of the one that started first.
TEST(AudioMixer, EffectsBeyondThePoolReplaceTheOldest) {
    engine::AudioMixer mixer;
    FakeAudioDevice device(0);
    device.Open({48000, 2, 256}, mixer);
    mixer.PlayEffect(MakeConstantClip(48000, 2, 48000, 0.5f));
    // Lets the audible effect start before the silent ones, which makes it the oldest.
    device.Pull(1);
    // A silent clip adds nothing to the output but still takes up a voice.
    const engine::AudioClipPtr silent = MakeConstantClip(48000, 2, 48000, 0.0f);
    for (int i = 1; i < engine::AudioMixer::kMaxEffectVoices; ++i) {
        mixer.PlayEffect(silent);
    }
    // The pool is now exactly full and the first effect is still heard. One more effect has to
    // push it out.
    EXPECT_FLOAT_EQ(device.Pull(1)[0], 0.5f);
    mixer.PlayEffect(silent);
    EXPECT_EQ(mixer.GetPlayingEffectCount(), engine::AudioMixer::kMaxEffectVoices);
    EXPECT_FLOAT_EQ(device.Pull(1)[0], 0.0f);
}

TEST(AudioMixer, RefusesUnplayableEffectsAndDeviceFormats) {
    engine::AudioMixer mixer;
    engine::Log::ResetCounts();
    EXPECT_FALSE(mixer.PlayEffect(nullptr));
    // A clip with no frames is refused like a missing one.
    EXPECT_FALSE(mixer.PlayEffect(MakeConstantClip(48000, 2, 0, 0.5f)));
    EXPECT_EQ(mixer.GetPlayingEffectCount(), 0);

    const engine::AudioFormat before = mixer.GetFormat();
    // No sample rate, no channels and too many channels: each is refused and leaves the format as
    // it was.
    mixer.Configure({0, 2, 256, 0});
    mixer.Configure({48000, 0, 256, 0});
    mixer.Configure({48000, 64, 256, 0});
    EXPECT_EQ(mixer.GetFormat(), before);
    // One error for each refusal: two effects and three formats.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 5);
}

// Commands from this thread while another renders, as the audio callback does. Run under the
// thread sanitizer to check the locking; here it guards against crashes and lost state.
TEST(AudioMixer, CommandsWhileTheAudioThreadRenders) {
    engine::AudioMixer mixer;
    // Done before the thread starts, so the format is settled when rendering begins.
    mixer.Configure({44100, 2, 256, 512});
    std::atomic<bool> running{true};
    std::thread audio([&] {
        // 256 frames of two channels make 512 samples.
        std::vector<float> buffer(512);
        while (running) {
            mixer.Render(buffer.data(), 256);
        }
    });
    engine::AudioSource song(mixer);
    const engine::AudioClipPtr clip = MakeConstantClip(48000, 2, 4800, 0.1f);
    for (int i = 0; i < 2000; ++i) {
        song.SetClip(clip);
        song.Play();
        // The delays cycle from 0 to 6 ms, so some effects are still waiting when others start or
        // are stopped.
        mixer.PlayEffect(clip, 0.5f, 0.001 * (i % 7));
        (void)song.GetPositionSeconds();
        if (i % 3 == 0) {
            mixer.StopAllEffects();
        }
        mixer.Update();
    }
    running = false;
    // The thread uses the mixer, the flag and no one else's lifetime, so it must be joined before
    // these locals go. Destroying a thread that is still joinable would end the program.
    audio.join();
    // The other thread renders as fast as it can, so the clip of 4800 frames may or may not have
    // run out by now. Either state is valid.
    EXPECT_TRUE(song.IsPlaying() || song.GetPositionFrames() == song.GetLengthFrames());
    EXPECT_LE(mixer.GetPlayingEffectCount(), engine::AudioMixer::kMaxEffectVoices);
}

}  // namespace

namespace {

// The music volume scales the sources only, the effects volume the effects only.
TEST(AudioMixer, MusicAndEffectsVolumesScaleTheirOwnSide) {
    engine::AudioMixer mixer;
    FakeAudioDevice device(0);
    device.Open({48000, 2, 256}, mixer);
    engine::AudioSource song(mixer);
    song.SetClip(MakeConstantClip(48000, 2, 1000, 0.4f));
    mixer.SetMusicVolume(0.5f);
    mixer.SetEffectsVolume(2.0f);  // clamped to 1
    song.Play();
    mixer.PlayEffect(MakeConstantClip(48000, 2, 1000, 0.2f));
    // The song gives 0.4 * 0.5 = 0.2 and the effect, at full volume, another 0.2.
    EXPECT_FLOAT_EQ(device.Pull(1)[0], 0.4f * 0.5f + 0.2f);
    mixer.SetMusicVolume(1.0f);
    mixer.SetEffectsVolume(std::nanf(""));  // NaN is silence
    // The effect is silenced while it plays, and the song is back at its full 0.4.
    EXPECT_FLOAT_EQ(device.Pull(1)[0], 0.4f);
    EXPECT_EQ(mixer.GetEffectsVolume(), 0.0f);
}

}  // namespace
