// A device that sends its samples nowhere moves voices on with Skip instead of Mix: the voice must
// then be where a mixed one would be, block after block, and end on the same frame.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/AudioVoice.h"

namespace {

struct SkipCase {
    int clipRate;
    int deviceRate;
    int latency;
    int clipFrames;
    int block;
    int64_t startAt;  // device frame the voice starts on
    int64_t seekTo;   // source frame it is moved to before it starts
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.clipRate << " Hz on " << c.deviceRate << " Hz, latency " << c.latency << ", " << c.clipFrames
        << " frames in blocks of " << c.block << ", start at " << c.startAt << ", seek to " << c.seekTo;
}

class AudioVoiceSkip : public testing::TestWithParam<SkipCase> {};

TEST_P(AudioVoiceSkip, EndsUpWhereAMixedVoiceIsAtEveryBlock) {
    const SkipCase& c = GetParam();
    const engine::AudioFormat format{c.deviceRate, 2, c.block, c.latency};
    engine::AudioVoice mixed;
    engine::AudioVoice skipped;
    for (engine::AudioVoice* voice : {&mixed, &skipped}) {
        voice->SetClip(audiotest::MakeRampClip(c.clipRate, 2, c.clipFrames), format);
        voice->SeekFrame(c.seekTo);
        voice->Play(c.startAt);
    }
    std::vector<float> out(static_cast<size_t>(c.block) * 2);
    bool ended = false;
    for (int64_t at = 0; at < 40 * int64_t{c.block} + c.startAt + 4 * int64_t{c.clipFrames}; at += c.block) {
        mixed.Mix(out.data(), c.block, at);
        skipped.Skip(c.block, at);
        ASSERT_EQ(skipped.GetState(), mixed.GetState()) << "block at " << at;
        ASSERT_EQ(skipped.GetHeardFrame(), mixed.GetHeardFrame()) << "block at " << at;
        ASSERT_EQ(skipped.GetHeardFrameExact(), mixed.GetHeardFrameExact()) << "block at " << at;
        ASSERT_EQ(skipped.GetHandedFrameExact(), mixed.GetHandedFrameExact()) << "block at " << at;
        const bool mixedEnded = mixed.TakeEndedFlag();
        ASSERT_EQ(skipped.TakeEndedFlag(), mixedEnded) << "block at " << at;
        ended = ended || mixedEnded;
    }
    EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    RatesLatenciesAndBlocks, AudioVoiceSkip,
    testing::Values(SkipCase{48000, 48000, 512, 5000, 256, 0, 0}, SkipCase{44100, 48000, 512, 4410, 512, 100, 0},
                    SkipCase{48000, 44100, 0, 4801, 300, 0, 0}, SkipCase{22050, 44100, 1024, 999, 128, 7, 0},
                    SkipCase{96000, 44100, 441, 9600, 64, 1000, 0}, SkipCase{44100, 44100, 256, 3000, 500, 0, 2999},
                    SkipCase{44100, 48000, 512, 3000, 256, 0, 3000}, SkipCase{8000, 768000, 3, 17, 4096, 5000, 0}));

}  // namespace
