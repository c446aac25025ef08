#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/WallClock.h"

// The arithmetic of the lives refill, apart from the component that stores and shows it.
//
// Times are "clock values": seconds counted within the current month of local time, day of the month
// × 86400 + hour × 3600 + minute × 60 + second (so the 1st starts at 86400). They are not dates: at
// the turn of a month the clock value falls, and a countdown that sees time run backwards restarts.

int64_t GetTimeBySetting(int32_t day, int32_t hour, int32_t min, int32_t seconds);
inline int64_t GetTimeBySetting(const engine::LocalClockTime& t) {
    return GetTimeBySetting(t.day, t.hour, t.minute, t.second);
}

// The stored countdown start: decimal text of a clock value. nullopt for text that is not a decimal
// 64-bit integer, or a value no clock reading can have (before the 1st or past the 31st).
std::optional<int64_t> ParseClockValue(std::string_view text);

// `live` + `moreLive`, but never above `maxLive` and with no lower bound; saturates at the range of
// int32 instead of wrapping.
int32_t AddLivesCapped(int32_t live, int64_t moreLive, int32_t maxLive);

// The lives and countdown start before one refill step.
struct LiveClock {
    int32_t live = 0;
    int32_t maxLive = 5;
    int64_t start = 0;          // clock value at which the running countdown started
    int64_t now = 0;            // clock value now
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
