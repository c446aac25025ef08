#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/WallClock.h"

// The arithmetic of the lives refill, apart from the component that stores and shows it.
//
// Times are seconds since 1970-01-01 00:00:00 UTC, so a countdown runs on across the turn of a day,
// a month or a year, and through daylight saving. Only a device clock that is set back makes time
// run backwards; that grants nothing and restarts the countdown, and takes no lives.

// A "month clock value", the form earlier versions stored the countdown start in: seconds within the
// month of local time, day of the month × 86400 + hour × 3600 + minute × 60 + second (the 1st starts
// at 86400, the 31st ends at 2764799).
int64_t GetTimeBySetting(int32_t day, int32_t hour, int32_t min, int32_t seconds);

// The stored countdown start, read from its decimal text: seconds since 1970 UTC, or a month clock
// value of an earlier version (`fromMonthClock` set), taken as the latest moment not after `utcNow`
// whose local day of the month and time of day give that value. nullopt for text that is not a
// decimal 64-bit integer, or a value that is neither (negative, or within the first day of 1970).
struct StoredLifeStart {
    int64_t utc = 0;
    bool fromMonthClock = false;
};
std::optional<StoredLifeStart> ParseLifeStart(std::string_view text, int64_t utcNow,
                                              const engine::WallClock& clock);
// The month clock value `clockValue` as the latest moment not after `utcNow` that has it, in the
// local time of `clock`; `utcNow` itself when no month of the last three has that day.
int64_t FromMonthClockValue(int64_t clockValue, int64_t utcNow, const engine::WallClock& clock);

// `live` + `moreLive`, but never above `maxLive` and with no lower bound; saturates at the range of
// int32 instead of wrapping.
int32_t AddLivesCapped(int32_t live, int64_t moreLive, int32_t maxLive);

// The lives and countdown start before one refill step.
struct LiveClock {
    int32_t live = 0;
    int32_t maxLive = 5;
    int64_t start = 0;          // when the running countdown started, seconds since 1970 UTC
    int64_t now = 0;            // the time now, seconds since 1970 UTC
    int64_t minutesDelta = 10;  // minutes per life; values below 1 are taken as 1
};

// What one refill step does. `livesDue` lives are added (AddLive); `start` is the countdown start to
// store when `storeStart` is set.
struct LiveRefill {
    int32_t livesDue = 0;
    int32_t live = 0;  // the lives after adding livesDue
    bool storeStart = false;
    int64_t start = 0;
    // Countdown step only: seconds to the next life; nullopt when the clock ran backwards.
    std::optional<int64_t> secondsToNext;
};

// Catch-up at start-up: whole periods elapsed since the stored start are granted; the part of a
// period already run is kept by moving the start forward. A clock that ran backwards, or a full pool,
// restarts the countdown at now.
LiveRefill CatchUpLives(const LiveClock& clock);

// One countdown step while the home screen shows: like the catch-up, but a full pool leaves the start
// alone (the next check stops the countdown), and the time to the next life is reported.
LiveRefill CountDownLives(const LiveClock& clock);
