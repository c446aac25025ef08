#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/ChannelMap.h"

namespace platform {

// Brings decoded frames to at most `maxChannels` channels and at most `maxSampleRate` frames per
// second as they stream past, so a song is never held in memory at its file's channel count and rate.
// Channels are mixed down with the mixer's own rules (engine::MakeChannelMap), so a clip sounds as the
// mixer would have played it; the rate is lowered by averaging the input over each output frame's
// span (a box filter, exact in integer time, which keeps what is above the new Nyquist rate from
// folding back at full strength). A clip within both limits passes through untouched.
class ClipConverter {
public:
    // A limit of 0 keeps the file's value.
    ClipConverter(int channels, int sampleRate, int maxChannels, int maxSampleRate);

    int GetChannels() const { return outChannels_; }
    int GetSampleRate() const { return outRate_; }
    // The output frames that `inputFrames` frames of input make.
    int64_t GetOutputFrames(int64_t inputFrames) const;

    // Appends to `out` what `frames` interleaved input frames make.
    void Add(std::span<const float> in, size_t frames, std::vector<float>& out);
    // Appends the last, partial output frame, if any. Call once at the end of the stream.
    void Finish(std::vector<float>& out);

private:
    void AddFrame(const float* frame, std::vector<float>& out);

    int inChannels_;
    int inRate_;
    int outChannels_;
    int outRate_;
    bool mixes_;
    engine::ChannelMap map_;
    // Time in units of 1 / (inRate * outRate) s: input frame i spans [i * outRate, (i + 1) * outRate),
    // output frame k spans [k * inRate, (k + 1) * inRate).
    int64_t inputFrame_ = 0;
    int64_t outputFrame_ = 0;
    int64_t weight_ = 0;  // of the output frame being summed
    float mixed_[engine::kMaxMixChannels] = {};
    double sums_[engine::kMaxMixChannels] = {};
};

}  // namespace platform
