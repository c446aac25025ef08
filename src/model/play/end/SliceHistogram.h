#pragma once
#include "play/node/NodeJudgement.h"

#include <array>
#include <cstdint>

// How early or late a play's cuts came: one count per analysis-frame offset of a judged cut from its
// node's perfect frame (negative: early, positive: late). The range is the widest sliceable window
// (a slow node's, NodeJudgement.h); an offset outside it counts in the nearest end bin.
class SliceHistogram {
public:
    static constexpr SliceWindow kRange = GetSliceWindow(0, kFrameActiveSlow);
    static constexpr int32_t kMinOffset = kRange.firstFrame;
    static constexpr int32_t kMaxOffset = kRange.lastFrame;
    static constexpr int32_t kBinCount = kMaxOffset - kMinOffset + 1;

    void Add(int32_t offsetFrames);
    void Clear();

    int32_t GetCount(int32_t offsetFrames) const;  // 0 outside the range
    int32_t GetTotal() const { return total_; }
    int32_t GetLargestCount() const;
    int32_t GetEarlyCount() const;  // before the Perfect band
    int32_t GetLateCount() const;   // after it
    // The mean offset in frames; 0 for no cuts.
    float GetMeanOffset() const;

private:
    std::array<int32_t, kBinCount> bins_{};
    int32_t total_ = 0;
    int64_t sum_ = 0;
};
