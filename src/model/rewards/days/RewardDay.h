#pragma once
#include <cstdint>

#include "engine/time/WallClock.h"

// Which local calendar day it is, for the rewards that come once a day (the daily login reward and
// the lucky spin's free spins). A day is stored as one integer, yyyymmdd (20270105), so that the 5th
// of one month is not taken for the 5th of the next. Stores written before kept only the day of the
// month (1..31); such a value is read once in its old sense and replaced at the next collection.
namespace reward_day {

// 0: nothing stored.
constexpr int32_t kNever = 0;

// A date of the local calendar.
struct LocalDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // 1..31
};

// The date as stored: year * 10000 + month * 100 + day.
constexpr int32_t ToStoredDay(const LocalDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

// A stored value from before whole dates were kept: the day of the month alone.
constexpr bool IsDayOfMonthOnly(int32_t stored) {
    return stored >= 1 && stored <= 31;
}

// Whether a day has begun since the stored day, so a once-a-day reward is due again. Nothing stored:
// yes. A whole date: only when today comes after it, so a clock set back to an earlier date gives
// nothing again (setting it back and forth must not pay every time), and a clock set forward pays
// once for the later date. An old day-of-month value: due on any other day of the month.
constexpr bool IsNewDay(int32_t stored, const LocalDate& today) {
    if (stored == kNever)
        return true;
    if (IsDayOfMonthOnly(stored))
        return stored != today.day;
    return ToStoredDay(today) > stored;
}

// The clock the rewards read: the one set here (tests, tools), else the device's. Not owned.
void SetClock(const engine::WallClock* clock);
const engine::WallClock& GetClock();
// Today's local date by that clock (its UTC moment and the local offset at it).
LocalDate Today();

}  // namespace reward_day
