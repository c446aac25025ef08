#pragma once
#include <cstdint>
#include <vector>

#include "chart/combo/Combo.h"

// One wave a chart releases: the nodes to create, all with node index `index` (the analysis frame at
// which they must be cut), and whether they carry a gift.
struct ChartWave {
    int32_t index = 0;
    std::vector<MiniNode> nodes;
    bool isGift = false;

    bool operator==(const ChartWave&) const = default;
};
