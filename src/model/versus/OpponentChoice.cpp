/*
 * Picks the opponent by falling through three cases: a losing streak, no usable record, and a
 * weighted draw on the best record at hand. The streak test comes first and overrides even a good
 * record.
 */
#include "versus/OpponentChoice.h"

#include "versus/MatchRandom.h"

#include <algorithm>

namespace versus {

bool IsStreakLose(std::span<const int32_t> resultsPvp, RandomSource& random) {
    const auto losses = static_cast<int32_t>(std::count(resultsPvp.begin(), resultsPvp.end(), 0));
    return losses >= RangeInt(random, 2, 4);
}

OpponentChoice ChooseOpponent(std::span<const int32_t> resultsPvp, const std::optional<SongExperienceData>& songBest,
                              const std::optional<SongExperienceData>& levelAverage, RandomSource& random) {
    if (IsStreakLose(resultsPvp, random))
        return {false, kStreakLoseRecord};
    // Both operands are lvalues of the same type, so this binds without copying the record.
    const std::optional<SongExperienceData>& reference = songBest ? songBest : levelAverage;
    if (!reference)
        return {false, kNoHistoryRecord};
    // Draws 0 to 44 out of 0 to 99 give a winning plan.
    return {RangeInt(random, 0, 100) < kWinChancePercent, *reference};
}

}  // namespace versus
