#include "chart/analysis/SuperFlux.h"

#include <algorithm>
#include <cmath>

namespace analysis {

SuperFlux::SuperFlux(size_t bandCount, int diffFrames, int maxBins)
    : bandCount_(bandCount),
      diffFrames_(std::max(1, diffFrames)),
      maxRadius_(std::max(0, maxBins / 2)),
      history_(bandCount * static_cast<size_t>(diffFrames_), 0.0f) {}

int SuperFlux::DiffFramesFor(int windowSize, int hop) {
    // A Hann window exceeds half its height from a quarter of its length on.
    const double samples = windowSize / 2.0 - windowSize / 4.0;
    return std::max(1, static_cast<int>(std::lround(samples / hop)));
}

float SuperFlux::Process(std::span<const float> logBands) {
    const size_t row = frames_ % static_cast<size_t>(diffFrames_);
    float* slot = history_.data() + row * bandCount_;  // holds the frame diffFrames_ back
    float flux = 0.0f;
    if (frames_ >= static_cast<size_t>(diffFrames_)) {
        for (size_t b = 0; b < bandCount_; ++b) flux += std::max(0.0f, logBands[b] - slot[b]);
    }
    // The slot now takes this frame, max-filtered across bands, as a future reference.
    const auto radius = static_cast<size_t>(maxRadius_);
    for (size_t b = 0; b < bandCount_; ++b) {
        const size_t lo = b >= radius ? b - radius : 0;
        const size_t hi = std::min(bandCount_ - 1, b + radius);
        float widest = logBands[lo];
        for (size_t k = lo + 1; k <= hi; ++k) widest = std::max(widest, logBands[k]);
        slot[b] = widest;
    }
    ++frames_;
    return flux;
}

}  // namespace analysis
