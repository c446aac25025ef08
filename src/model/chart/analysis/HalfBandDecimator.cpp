/*
 * Filters a stream and keeps every second sample, across chunks of any size. The constructor
 * builds the taps; Process then queues input in pending_, makes each output whose 31 inputs are
 * there, and drops what later outputs no longer need.
 */
#include "chart/analysis/HalfBandDecimator.h"

#include <cmath>
#include <numbers>

namespace analysis {

// The 15 zeros stand for samples -15 to -1, so output 0 can be centred on sample 0.
HalfBandDecimator::HalfBandDecimator() : taps_(kTaps), pending_(kCentre, 0.0f) {
    double sum = 0.0;
    std::vector<double> taps(kTaps);
    for (int i = 0; i < kTaps; ++i) {
        const int n = i - kCentre;
        const double sinc = n == 0 ? 0.5 : std::sin(std::numbers::pi * n / 2.0) / (std::numbers::pi * n);
        // Blackman window: well over 60 dB of rejection above 0.3 of the input rate for this length.
        const double window = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * i / (kTaps - 1)) +
                              0.08 * std::cos(4 * std::numbers::pi * i / (kTaps - 1));
        taps[static_cast<size_t>(i)] = sinc * window;
        sum += sinc * window;
    }
    for (int i = 0; i < kTaps; ++i) {
        // Dividing by the sum makes the taps add up to 1, which keeps a constant signal at its
        // level.
        taps_[static_cast<size_t>(i)] = static_cast<float>(taps[static_cast<size_t>(i)] / sum);
    }
}

void HalfBandDecimator::Process(std::span<const float> in, std::vector<float>& out) {
    pending_.insert(pending_.end(), in.begin(), in.end());
    for (;;) {
        // Output 0 starts at 0 - 15 + 15 = 0 and needs 31 entries: the 15 zeros and 16 inputs.
        const auto start = static_cast<size_t>(2 * nextOutput_ - kCentre - pendingStart_);
        if (start + kTaps > pending_.size())
            break;
        const float* x = pending_.data() + start;
        float sum = taps_[kCentre] * x[kCentre];
        // The centre is tap 15, so even i are the odd distances from it; the other taps are zero.
        for (int i = 0; i < kTaps; i += 2) sum += taps_[static_cast<size_t>(i)] * x[i];
        out.push_back(sum);
        ++nextOutput_;
    }
    // Drop the inputs before the next output's first tap.
    const auto consumed = static_cast<size_t>(2 * nextOutput_ - kCentre - pendingStart_);
    if (consumed > 0 && consumed <= pending_.size()) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(consumed));
        pendingStart_ += static_cast<int64_t>(consumed);
    }
}

}  // namespace analysis
