/*
 * Keeps one play's score: each slice first updates the multiplier from the streak, then adds its
 * points at that new multiplier. Both steps raise game events, except for a bot.
 */
#include "play/PointCalculate.h"

#include "core/GameEventManager.h"

#include <algorithm>
#include <limits>

void PointCalculate::NewCombo(int32_t numCombo, bool isPerfect) {
    SetRate(numCombo);
    if (numCombo == 0)
        return;
    const int64_t points = int64_t{isPerfect ? kPerfectPoints : kGreatPoints} * rate;
    const auto added = static_cast<int32_t>(points);  // at most 3000 × 60
    if (!isBot)
        GameEventManager::PlusPointEvent.Invoke(added);
    // A play long enough to pass the int32 range stops counting instead of wrapping negative.
    point =
        static_cast<int32_t>(std::min<int64_t>(int64_t{point} + added, std::numeric_limits<int32_t>::max()));
}

void PointCalculate::SetRate(int32_t numCombo) {
    if (numCombo <= 2) {
        rate = 1;
        if (!isBot)
            GameEventManager::RatePointChangeEvent.Invoke(1, 10);
        return;
    }
    const int32_t oldRate = rate;
    int32_t reached = 0;  // threshold of the milestone just taken; 0 when none
    for (const auto& [threshold, multiplier] : milestonesPoint) {
        // The comparison is strict: a streak of 10 still scores at 1, and 11 takes 2. Stopping at
        // the first larger multiplier climbs one step per call, and a shorter streak above 2 does
        // not lower it.
        if (threshold < numCombo && multiplier > rate) {
            rate = multiplier;
            reached = threshold;
            break;
        }
    }
    int32_t distance = 10;
    // Gap to the next threshold: taking 10 gives 30 - 10 = 20. Once 500 is taken there is no next
    // one and the default 10 stays.
    for (const auto& [threshold, multiplier] : milestonesPoint) {
        if (threshold > reached) {
            distance = threshold - reached;
            break;
        }
    }
    if (rate != oldRate && !isBot)
        GameEventManager::RatePointChangeEvent.Invoke(rate, distance);
}
