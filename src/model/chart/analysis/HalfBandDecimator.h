#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace analysis {

// Halves the sample rate of a mono stream: a short windowed-sinc low-pass at a quarter of the input
// rate, keeping every second sample. The analysis uses it to bring 88.2 to 192 kHz songs down to the
// 40 to 80 kHz it is tuned for. Output sample k is the filtered input centred on input sample
// 2k (the input is taken as silent before its start), so times need no correction; the last few
// outputs, whose filter would reach past the end of the input, are never made.
class HalfBandDecimator {
public:
    HalfBandDecimator();

    // Appends the outputs that the input so far completes to `out`.
    void Process(std::span<const float> in, std::vector<float>& out);

private:
    static constexpr int kTaps = 31;  // 4m - 1: every other tap off the centre is zero, the end ones are not
    static constexpr int kCentre = kTaps / 2;
    std::vector<float> taps_;
    std::vector<float> pending_;  // inputs from absolute index pendingStart_ on
    int64_t pendingStart_ = -kCentre;
    int64_t nextOutput_ = 0;
};

}  // namespace analysis
