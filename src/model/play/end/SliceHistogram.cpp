/*
 * Counts cuts in bins indexed by offset minus the lowest offset, and keeps a running total and sum
 * beside them so the mean needs no pass over the bins.
 */
#include "play/end/SliceHistogram.h"

#include <algorithm>

void SliceHistogram::Add(int32_t offsetFrames) {
    const int32_t kept = std::clamp(offsetFrames, kMinOffset, kMaxOffset);
    ++bins_[static_cast<size_t>(kept - kMinOffset)];
    ++total_;
    // Adds the clamped offset, so the mean agrees with the bins and a wild cut weighs no more than
    // one at the range's end.
    sum_ += kept;
}

void SliceHistogram::Clear() {
    bins_.fill(0);
    total_ = 0;
    sum_ = 0;
}

int32_t SliceHistogram::GetCount(int32_t offsetFrames) const {
    if (offsetFrames < kMinOffset || offsetFrames > kMaxOffset)
        return 0;
    return bins_[static_cast<size_t>(offsetFrames - kMinOffset)];
}

int32_t SliceHistogram::GetLargestCount() const {
    return *std::max_element(bins_.begin(), bins_.end());
}

int32_t SliceHistogram::GetEarlyCount() const {
    int32_t count = 0;
    // Stops short of the band's edge: offsets from -kPerfectHalfBand to kPerfectHalfBand count as
    // neither early nor late.
    for (int32_t offset = kMinOffset; offset < -kPerfectHalfBand; ++offset) count += GetCount(offset);
    return count;
}

int32_t SliceHistogram::GetLateCount() const {
    int32_t count = 0;
    for (int32_t offset = kPerfectHalfBand + 1; offset <= kMaxOffset; ++offset) count += GetCount(offset);
    return count;
}

float SliceHistogram::GetMeanOffset() const {
    return total_ > 0 ? static_cast<float>(static_cast<double>(sum_) / total_) : 0.0f;
}
