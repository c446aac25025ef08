#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/GameTypes.h"

// A wave: one value per lane id (0 to 8). 0 leaves the lane empty; any other value is the
// TypeDirection of the node placed there (Up 1 to DownRight 8, Bomb 9, All 10).
constexpr int32_t kLaneCount = 9;
using Wave = std::array<int32_t, kLaneCount>;

// `indexGift` of a pattern that has no gift wave.
constexpr int32_t kNoGiftWave = 999;

// One node of a wave.
struct MiniNode {
    int32_t idLane = 0;
    int32_t typeDirection = 0;

    bool operator==(const MiniNode&) const = default;
};

// One pattern: its waves in playing order. The nodes of wave `indexGift` carry a gift.
struct Combo {
    bool isFast = false;  // filed with every pattern, never consulted
    int32_t indexGift = kNoGiftWave;
    SongLevel level = SongLevel::Easy;
    std::vector<Wave> comboMatrix;

    int32_t GetLength() const { return static_cast<int32_t>(comboMatrix.size()); }
    bool HasGiftWave() const { return indexGift >= 0 && indexGift < GetLength(); }
};

// The patterns of one length.
struct ComboPack {
    std::vector<Combo> combos;
};

// Holder of one length's pack.
struct BOComboPack {
    ComboPack comboPack;
};

// A pattern being played: `idWave` is the cursor of the next wave.
struct BOCombo {
    Combo combo;
    int32_t idWave = 0;
};
