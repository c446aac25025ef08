/*
 * Drives the virtual audio device from a clock that moves only when a test advances it, and checks
 * how many frames the device pulls from its renderer. The usual path is Open with a renderer,
 * Start, then Advance followed by Pump, which turns the elapsed clock time into Render calls. A
 * counting renderer records the size of each pull, and the last test puts a mixer with a playing
 * song in its place to check the reported position and the captured output.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/time/Clock.h"
#include "platform/audio/VirtualAudioDevice.h"

namespace {

// Records the size of every block it is asked for.
class CountingRenderer final : public engine::AudioRenderer {
public:
    void Configure(const engine::AudioFormat& f) override { format = f; }
    void Render(float* out, int frames) override {
        blocks.push_back(frames);
        // The buffer is interleaved, so it holds frames times channels floats; 512 stereo frames
        // are 1024 values. The channel count comes from Configure, which has to run before the
        // first Render.
        std::fill(out, out + frames * format.channels, 0.25f);
    }
    int64_t Total() const {
        int64_t total = 0;
        for (int b : blocks) {
            total += b;
        }
        return total;
    }
    engine::AudioFormat format;
    std::vector<int> blocks;
};

struct StepCase {
    int rate;
    double step;  // seconds per game frame
    int steps;
    // Zero turns off the check after each step and leaves the one on the final total. At 44100 Hz
    // a step of 1/144 s is 306.25 frames, so no single count fits every pump.
    int framesPerStep;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase; without it a failing case would print as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.rate << " Hz, steps of " << c.step << " s";
}

class VirtualAudioDevicePump : public testing::TestWithParam<StepCase> {};

// Each pump renders exactly the frames due since the last; over many steps no frame is lost or
// added, however the step rounds.
TEST_P(VirtualAudioDevicePump, RendersExactlyTheFramesDue) {
    const StepCase c = GetParam();
    engine::ManualClock clock;
    platform::VirtualAudioDevice device(clock);
    CountingRenderer renderer;
    ASSERT_TRUE(device.Open({c.rate, 2, 512}, renderer));
    device.Start();
    for (int i = 0; i < c.steps; ++i) {
        clock.Advance(c.step);
        const int64_t before = renderer.Total();
        device.Pump();
        if (c.framesPerStep > 0) {
            ASSERT_EQ(renderer.Total() - before, c.framesPerStep) << "step " << i;
        }
    }
    // Adding 0.5 rounds to the nearest frame. 1440 steps of 1/144 s at 44100 Hz make 441000
    // frames, and a product that falls a hair short must not be truncated to 440999.
    EXPECT_EQ(device.GetConsumedFrames(), static_cast<int64_t>(c.rate * c.step * c.steps + 0.5));
    // The block size given to Open is an upper limit, so a step of 800 frames needs at least two
    // pulls.
    for (int block : renderer.blocks) {
        ASSERT_LE(block, 512);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, VirtualAudioDevicePump,
                         testing::Values(StepCase{48000, 1.0 / 60, 600, 800}, StepCase{44100, 0.01, 500, 441},
                                         StepCase{44100, 1.0 / 60, 600, 0},  // 735 frames a step
                                         StepCase{44100, 1.0 / 144, 1440, 0},
                                         StepCase{48000, 0.25, 8, 12000}));

// With a block pattern each pull has the pattern's size, and each pump covers what is due running
// ahead by less than one block, as a real device's callback does.
TEST(VirtualAudioDevice, ABlockPatternPullsItsSizesAndCoversWhatIsDue) {
    engine::ManualClock clock;
    platform::VirtualAudioDevice device(clock);
    CountingRenderer renderer;
    ASSERT_TRUE(device.Open({48000, 2, 512}, renderer));
    const std::vector<int> sizes = {700, 64, 3000, 1, 0, 100000};  // 0 and 100000 are clamped
    size_t next = 0;
    // The pattern holds references to next and sizes, so both have to outlive the last Pump.
    device.SetBlockPattern([&] { return sizes[next++ % sizes.size()]; });
    device.Start();
    for (int i = 1; i <= 200; ++i) {
        clock.Advance(0.013);
        device.Pump();
        // Each advance is worth 624 frames; the small addition keeps a product just under a whole
        // number from losing a frame.
        const auto due = static_cast<int64_t>(48000 * 0.013 * i + 1e-6);
        ASSERT_GE(device.GetConsumedFrames(), due) << "pump " << i;
        // After the first pump 624 frames are due and one block of 700 covers them, 76 ahead. The
        // last block was pulled while the device was still short, so the lead stays below its
        // size.
        ASSERT_LT(device.GetConsumedFrames() - due, renderer.blocks.back()) << "pump " << i;
    }
    // 200 pumps make 124800 frames due and one round of the pattern gives 69302, so both clamped
    // sizes are reached.
    ASSERT_GE(renderer.blocks.size(), sizes.size());
    const std::vector<int> expected = {700, 64, 3000, 1, 1, 65536};
    for (size_t i = 0; i < renderer.blocks.size(); ++i)
        ASSERT_EQ(renderer.blocks[i], expected[i % expected.size()]) << "block " << i;
}

TEST(VirtualAudioDevice, ConsumesNothingWhileStoppedAndNeverCatchesUp) {
    engine::ManualClock clock;
    platform::VirtualAudioDevice device(clock);
    CountingRenderer renderer;
    device.Open({48000, 2, 512}, renderer);
    clock.Advance(1.0);
    device.Pump();
    EXPECT_EQ(device.GetConsumedFrames(), 0);

    device.Start();
    clock.Advance(0.5);
    device.Stop();  // renders what was due first
    EXPECT_EQ(device.GetConsumedFrames(), 24000);
    clock.Advance(10.0);
    device.Pump();
    EXPECT_EQ(device.GetConsumedFrames(), 24000);

    // Starting again counts from the clock's present time: the ten stopped seconds are dropped and
    // only the next 0.1 s, 4800 frames, is rendered.
    device.Start();
    clock.Advance(0.1);
    device.Pump();
    EXPECT_EQ(device.GetConsumedFrames(), 24000 + 4800);

    clock.Set(0.0);  // a clock going back renders nothing
    device.Pump();
    EXPECT_EQ(device.GetConsumedFrames(), 24000 + 4800);
}

TEST(VirtualAudioDevice, RefusesFormatsItCannotRun) {
    engine::ManualClock clock;
    platform::VirtualAudioDevice device(clock);
    CountingRenderer renderer;
    // Each format has a single zero, in turn the rate, the channels and the block size, so every
    // field is refused on its own.
    EXPECT_FALSE(device.Open({0, 2, 512}, renderer));
    EXPECT_FALSE(device.Open({48000, 0, 512}, renderer));
    EXPECT_FALSE(device.Open({48000, 2, 0}, renderer));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_NE(device.GetLastError(), "");
}

// The song clock through the virtual device: position = clock time minus the simulated latency,
// and the output is the song itself.
TEST(VirtualAudioDevice, SongPositionFollowsTheClockBehindTheLatency) {
    engine::ManualClock clock;
    platform::VirtualAudioDevice device(clock, 1024);
    engine::AudioMixer mixer;
    ASSERT_TRUE(device.Open({48000, 2, 256}, mixer));
    EXPECT_EQ(device.GetLatencyFrames(), 1024);
    EXPECT_EQ(mixer.GetFormat().latencyFrames, 1024);
    device.SetCapture(true);

    engine::AudioSource song(mixer);
    const engine::AudioClipPtr clip = audiotest::MakeRampClip(48000, 2, 48000);
    song.SetClip(clip);
    song.Play();
    device.Start();
    for (int i = 0; i < 30; ++i) {
        clock.Advance(1.0 / 60);
        device.Pump();
    }
    // 30 steps of 1/60 s render 24000 frames, but the listener is 1024 behind, so the position
    // reads 22976.
    EXPECT_EQ(song.GetPositionFrames(), 24000 - 1024);
    EXPECT_NEAR(song.GetPositionSeconds(), 0.5 - 1024.0 / 48000, 1e-9);
    // Latency shifts the reported position and not the samples: the capture opens with the clip's
    // first frame and holds 48000 floats, two for each frame.
    const std::vector<float>& out = device.GetCaptured();
    ASSERT_EQ(out.size(), 2u * 24000);
    EXPECT_EQ(std::vector<float>(out.begin(), out.end()),
              std::vector<float>(clip->samples.begin(), clip->samples.begin() + 2 * 24000));
}

}  // namespace
