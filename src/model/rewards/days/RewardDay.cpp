/*
 * Works out the local calendar date from a replaceable clock.
 */
#include "rewards/days/RewardDay.h"

namespace reward_day {

namespace {
const engine::WallClock* clock_ = nullptr;
}  // namespace

void SetClock(const engine::WallClock* clock) {
    clock_ = clock;
}

const engine::WallClock& GetClock() {
    // With no clock set, or after setting null, the system clock answers.
    return clock_ ? *clock_ : engine::WallClock::System();
}

LocalDate Today() {
    const engine::WallClock& clock = GetClock();
    const int64_t utc = clock.UtcNow();
    // The offset is added before splitting into a date, so the day changes at local midnight.
    const engine::CalendarTime local = engine::CalendarFromSeconds(utc + clock.LocalOffsetAt(utc));
    return {local.year, local.month, local.day};
}

}  // namespace reward_day
