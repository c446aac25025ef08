#pragma once
#include <cstdint>

#include "core/GameTypes.h"

// How a locked catalogue song is unlocked, and its price in gold. A price of exactly 0 makes the song
// free: it reads as unlocked whatever is stored.
struct UnlockInfo {
    UnlockType type = UnlockType::Gold;
    int32_t price = 0;
};
