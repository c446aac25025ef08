/*
 * Streams interleaved frames through an optional channel mix, then an optional rate reduction. Add
 * either copies a whole block or feeds AddFrame one frame at a time, and AddFrame carries the
 * sums, the weight and both frame counters from call to call, so block boundaries do not affect
 * the result. Finish must follow the last Add, to emit the output frame still being summed.
 */
#include "platform/audio/ClipConverter.h"

#include <algorithm>
#include <limits>

namespace platform {

// mixes_ and map_ are built from outChannels_, so it must stay declared before them.
ClipConverter::ClipConverter(int channels, int sampleRate, int maxChannels, int maxSampleRate)
    : inChannels_(channels),
      inRate_(sampleRate),
      outChannels_(maxChannels > 0 ? std::min(channels, maxChannels) : channels),
      outRate_(maxSampleRate > 0 ? std::min(sampleRate, maxSampleRate) : sampleRate),
      mixes_(outChannels_ != inChannels_),
      map_(engine::MakeChannelMap(channels, outChannels_)) {}

int64_t ClipConverter::GetOutputFrames(int64_t inputFrames) const {
    if (outRate_ == inRate_ || inputFrames <= 0)
        return std::max<int64_t>(inputFrames, 0);
    // A hostile header may claim a length whose product with the rate overflows: such a length
    // is past any cap, so the largest count stands for it.
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    // Leaves room for the inRate_ - 1 added below as well as for the product.
    if (inputFrames > (kLargest - inRate_) / outRate_)
        return kLargest;
    // Rounds up to count the partial frame that Finish emits: 3 frames from 96000 to 48000 Hz give
    // 239999 / 96000 = 2.
    return (inputFrames * outRate_ + inRate_ - 1) / inRate_;
}

void ClipConverter::Add(std::span<const float> in, size_t frames, std::vector<float>& out) {
    const auto channels = static_cast<size_t>(inChannels_);
    if (!mixes_ && outRate_ == inRate_) {
        out.insert(out.end(), in.begin(), in.begin() + static_cast<std::ptrdiff_t>(frames * channels));
        return;
    }
    for (size_t f = 0; f < frames; ++f) AddFrame(in.data() + f * channels, out);
}

void ClipConverter::AddFrame(const float* frame, std::vector<float>& out) {
    const float* sample = frame;
    if (mixes_) {
        std::fill(mixed_, mixed_ + outChannels_, 0.0f);
        for (int t = 0; t < map_.count; ++t) {
            const engine::ChannelTap& tap = map_.taps[static_cast<size_t>(t)];
            mixed_[tap.device] += frame[tap.source] * tap.gain;
        }
        // Several taps can add up past full scale in one output channel.
        for (int c = 0; c < outChannels_; ++c) mixed_[c] = std::clamp(mixed_[c], -1.0f, 1.0f);
        sample = mixed_;
    }
    if (outRate_ == inRate_) {
        out.insert(out.end(), sample, sample + outChannels_);
        return;
    }
    int64_t position = inputFrame_ * outRate_;
    const int64_t end = position + outRate_;
    // An input frame that crosses a window's end is split by overlap. From 64000 to 48000 Hz,
    // input frame 1 spans 48000 to 96000 and window 0 ends at 64000, so 16000 units go to output
    // frame 0 and 32000 to frame 1.
    while (position < end) {
        const int64_t windowEnd = (outputFrame_ + 1) * inRate_;
        const int64_t take = std::min(end, windowEnd) - position;
        for (int c = 0; c < outChannels_; ++c) sums_[c] += static_cast<double>(take) * sample[c];
        weight_ += take;
        position += take;
        if (position == windowEnd) {
            for (int c = 0; c < outChannels_; ++c) {
                out.push_back(static_cast<float>(sums_[c] / static_cast<double>(weight_)));
                sums_[c] = 0.0;
            }
            weight_ = 0;
            ++outputFrame_;
        }
    }
    ++inputFrame_;
}

void ClipConverter::Finish(std::vector<float>& out) {
    // Nothing is pending when the input ended on a window's edge or the rate is unchanged.
    if (weight_ == 0)
        return;
    for (int c = 0; c < outChannels_; ++c) {
        out.push_back(static_cast<float>(sums_[c] / static_cast<double>(weight_)));
        sums_[c] = 0.0;
    }
    weight_ = 0;
    ++outputFrame_;
}

}  // namespace platform
