#pragma once
#include <cstdint>

namespace engine {

// The device's local calendar time, down to the second: the day of the month (1..31), the time of
// day, and the month (1..12) and year, which tell one calendar date from the same day of another
// month.
struct LocalClockTime {
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t month = 1;
    int32_t year = 2000;
};

// A source of local wall-clock time. Unlike Clock it can jump (a changed device clock, daylight
// saving) and repeats every month. Game code that counts real days or minutes reads one of these, so
// tests can set the time. Main thread only.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalClockTime Now() const = 0;

    // The device's clock, shared by everything that is not given another.
    static const WallClock& System();
};

// The operating system's local time (time zone and daylight saving applied).
class SystemWallClock final : public WallClock {
public:
    LocalClockTime Now() const override;
};

// A wall clock that shows whatever it was last set to.
class ManualWallClock final : public WallClock {
public:
    LocalClockTime Now() const override { return now_; }
    void Set(LocalClockTime now) { now_ = now; }
    void Set(int32_t day, int32_t hour, int32_t minute, int32_t second) {
        now_ = {day, hour, minute, second, now_.month, now_.year};
    }

private:
    LocalClockTime now_;
};

}  // namespace engine
