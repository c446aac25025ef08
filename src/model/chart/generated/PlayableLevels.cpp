/*
 * Answers questions about the stored wave counts, using the level's integer value as the array
 * index after a range check.
 */
#include "chart/generated/PlayableLevels.h"

int32_t PlayableLevels::GetWaves(CustomLevel level) const {
    const int32_t value = static_cast<int32_t>(level);
    return value >= 0 && value < kLevelCount ? waves_[value] : 0;
}

std::optional<CustomLevel> PlayableLevels::FindNearestWithWaves(CustomLevel chosen) const {
    const int32_t from = static_cast<int32_t>(chosen);
    // Widens the search one step at a time, lower value first: from 2 the order is 2, 1, 3, 0.
    for (int32_t distance = 0; distance < kLevelCount; ++distance)
        for (const int32_t value : {from - distance, from + distance})
            if (value >= 0 && value < kLevelCount && waves_[value] > 0)
                return static_cast<CustomLevel>(value);
    return std::nullopt;
}
