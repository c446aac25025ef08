#pragma once
#include <cstdint>

namespace engine {

// The device's local calendar time, down to the second, as far as the game reads it: the day of the
// month (1..31) and the time of day.
struct LocalClockTime {
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

// Seconds from 1970-01-01 00:00:00 to that date and time of the Gregorian calendar, in no time zone:
// with a UTC date it is a Unix time. Months and days out of range carry over (day 0 is the last day
// of the month before).
int64_t CalendarSeconds(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0);

// The date and time that many seconds after 1970-01-01 00:00:00 (CalendarSeconds the other way).
struct CalendarTime {
    int32_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};
CalendarTime CalendarFromSeconds(int64_t seconds);
// Days in a month of the Gregorian calendar (month 1..12).
int32_t DaysInMonth(int32_t year, int32_t month);

// A source of wall-clock time. Unlike Clock it can jump when the device's clock is set; its local
// time also jumps with daylight saving and repeats every month. Game code that counts real days or
// minutes reads one of these, so tests can set the time. Main thread only.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Local time now.
    virtual LocalClockTime Now() const = 0;
    // Seconds since 1970-01-01 00:00:00 UTC now: a count that moves only with the time itself (or a
    // device clock being set), not with time zones, daylight saving or the turn of a month.
    virtual int64_t UtcNow() const = 0;
    // How many seconds local time is ahead of UTC at the UTC moment `utc`.
    virtual int64_t LocalOffsetAt(int64_t utc) const = 0;

    // The device's clock, shared by everything that is not given another.
    static const WallClock& System();
};

// The operating system's clock and time zone (daylight saving applied).
class SystemWallClock final : public WallClock {
public:
    LocalClockTime Now() const override;
    int64_t UtcNow() const override;
    int64_t LocalOffsetAt(int64_t utc) const override;
};

// A wall clock that shows whatever it was last set to: one moment, and local time a fixed offset
// ahead of UTC (none unless set). It starts at 2027-01-01 00:00:00.
class ManualWallClock final : public WallClock {
public:
    LocalClockTime Now() const override;
    int64_t UtcNow() const override { return utc_; }
    int64_t LocalOffsetAt(int64_t) const override { return offset_; }

    // The moment, in seconds since 1970 UTC.
    void SetUtc(int64_t utc) { utc_ = utc; }
    // Local time on `day` of the month the clock's local time is in now.
    void Set(LocalClockTime now);
    void Set(int32_t day, int32_t hour, int32_t minute, int32_t second) { Set({day, hour, minute, second}); }
    // Local time's lead over UTC; the moment stays, so local time moves.
    void SetLocalOffset(int64_t seconds) { offset_ = seconds; }

private:
    int64_t utc_ = CalendarSeconds(2027, 1, 1);
    int64_t offset_ = 0;
};

}  // namespace engine
