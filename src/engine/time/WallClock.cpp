/*
 * Converts between calendar fields and a count of seconds using the chrono calendar types, and
 * builds the system and manual clocks on top. The system clock asks the operating system for local
 * time; the manual one adds its offset to a stored UTC moment and converts the sum.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace chr = std::chrono;

int64_t CalendarSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                        int32_t second) {
    // Months are carried into years first, so that the 1st of the resulting month is a valid date.
    const int32_t monthIndex = month - 1;
    // Division rounded down, since plain integer division rounds toward zero. Month 0 has index
    // -1, giving carry -1 and month 12 of the year before; month 14 gives carry 1 and month 2.
    const int32_t yearCarry = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const chr::year_month_day first{chr::year{year + yearCarry},
                                    chr::month{static_cast<unsigned>(monthIndex - yearCarry * 12 + 1)},
                                    chr::day{1}};
    // The day is added as a count, so April 31 becomes May 1.
    const int64_t days = chr::sys_days{first}.time_since_epoch().count() + (int64_t{day} - 1);
    return days * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

CalendarTime CalendarFromSeconds(int64_t seconds) {
    const chr::sys_seconds moment{chr::seconds{seconds}};
    // Floor keeps the time of day non-negative before 1970: -1 second is 1969-12-31 with 86399
    // seconds into the day, 23:59:59.
    const chr::sys_days date = chr::floor<chr::days>(moment);
    const chr::year_month_day ymd{date};
    const int64_t inDay = (moment - date).count();
    return {static_cast<int32_t>(ymd.year()),
            static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
            static_cast<int32_t>(static_cast<unsigned>(ymd.day())),
            static_cast<int32_t>(inDay / 3600),
            static_cast<int32_t>(inDay % 3600 / 60),
            static_cast<int32_t>(inDay % 60)};
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    const chr::year_month_day_last last{chr::year{year},
                                        chr::month_day_last{chr::month{static_cast<unsigned>(month)}}};
    return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

const WallClock& WallClock::System() {
    static const SystemWallClock system;
    return system;
}

LocalClockTime SystemWallClock::Now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (tm_sec 60) reads as the last second of its minute.
    return {local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

int64_t SystemWallClock::UtcNow() const {
    return static_cast<int64_t>(std::time(nullptr));
}

int64_t SystemWallClock::LocalOffsetAt(int64_t utc) const {
    const std::time_t seconds = static_cast<std::time_t>(utc);
    std::tm local{};
    // A moment that cannot be converted counts as having no offset.
    if (!localtime_r(&seconds, &local))
        return 0;
    return local.tm_gmtoff;
}

LocalClockTime ManualWallClock::Now() const {
    const CalendarTime t = CalendarFromSeconds(utc_ + offset_);
    return {t.day, t.hour, t.minute, t.second};
}

void ManualWallClock::Set(LocalClockTime now) {
    const CalendarTime shown = CalendarFromSeconds(utc_ + offset_);
    // Year and month come from the local date. At 2027-01-01 00:00 UTC with offset -3600, local
    // time is still in December 2026, so setting day 5, 12:00 stores December 5, 13:00 UTC.
    utc_ = CalendarSeconds(shown.year, shown.month, now.day, now.hour, now.minute, now.second) - offset_;
}

}  // namespace engine
