#pragma once
#include <cstdint>

// One group of gift nodes in a song: the nodes of one gift wave, which share a node index. Slicing
// every one of them earns a gift point.
struct ComboGift {
    int32_t idNode = 0;         // the node index the group's nodes share
    int32_t countNodeGift = 0;  // gift nodes of the group not yet sliced
};
