#pragma once
#include <cstdint>
#include <optional>

#include "chart/ChartWave.h"
#include "chart/RandomSource.h"
#include "chart/combo/ComboLibrary.h"

// The chart of an imported song, made while it plays: every usable onset offered here becomes a wave
// unless it comes too soon after the last onset that made one. Waves come from the library's current
// pattern; a used-up pattern is replaced by a random Fast pattern of 1 to 9 waves. One per play.
class GeneratedChart {
public:
    static constexpr int32_t kMaxGeneratedLength = 9;

    // Offers the onset at frame `index`. Dropped (nothing returned) when index − spaceNode is below
    // lastIndexNode; otherwise lastIndexNode = index and the next wave of `combos` is returned, without
    // gift; `random` picks the length of a new pattern.
    std::optional<ChartWave> OfferOnset(int32_t index, int32_t spaceNode, SongLevel level,
                                        ComboLibrary& combos, RandomSource& random);

    // The spacing rule alone: whether the onset at `index` makes a wave (then it becomes the last).
    bool TakeOnset(int32_t index, int32_t spaceNode);

    int32_t GetLastIndexNode() const { return lastIndexNode; }

private:
    int32_t lastIndexNode = 0;  // frame of the last onset that made a wave
};
