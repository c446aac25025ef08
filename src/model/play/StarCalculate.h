#pragma once
#include <cstdint>

// The star rating of one play: sliced nodes against the chart's node count. Each threshold is the
// product of its fraction and the node count in single precision, truncated toward zero, so a chart
// of 10 nodes needs 9, 8 and 5 slices for 3, 2 and 1 stars. A play with no node to cut earns no star
// (the thresholds would all be 0 and hand out 3 for nothing).
class StarCalculate {
public:
    explicit StarCalculate(int32_t nodeCount = 0) : nodeCount(nodeCount) {}

    int32_t GetNodeCount() const { return nodeCount; }
    void SetNodeCount(int32_t count) { nodeCount = count; }
    int32_t GetSlideNodeCount() const { return slideNodeCount; }

    void AddCount(int32_t count) { slideNodeCount += count; }
    // 0..3.
    int32_t GetStarCount() const;

    static constexpr float oneStarPercent = 0.5f;
    static constexpr float twoStarPercent = 0.85f;
    static constexpr float threeStarPercent = 0.97f;

private:
    int32_t nodeCount = 0;
    int32_t slideNodeCount = 0;
};
