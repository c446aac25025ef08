#include "play/LiveRefill.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kFirstMonthClockValue = 1 * kSecondsPerDay;      // the 1st, 00:00:00
constexpr int64_t kLastMonthClockValue = 32 * kSecondsPerDay - 1;  // the 31st, 23:59:59

int64_t PeriodSeconds(int64_t minutesDelta) {
    return std::max<int64_t>(minutesDelta, 1) * 60;
}

// The part shared by both steps: whole periods due, and the start moved past them while the pool is
// not full. The caller decides what a backwards clock or a full pool does to the start.
LiveRefill Advance(const LiveClock& clock, int64_t elapsed) {
    const int64_t period = PeriodSeconds(clock.minutesDelta);
    LiveRefill r;
    r.livesDue =
        static_cast<int32_t>(std::min<int64_t>(elapsed / period, std::numeric_limits<int32_t>::max()));
    r.live = r.livesDue > 0 ? AddLivesCapped(clock.live, r.livesDue, clock.maxLive) : clock.live;
    if (r.livesDue > 0 && r.live < clock.maxLive) {
        r.storeStart = true;
        r.start = clock.start + period * r.livesDue;
    }
    r.secondsToNext = period - (elapsed - period * r.livesDue);
    return r;
}

}  // namespace

int64_t GetTimeBySetting(int32_t day, int32_t hour, int32_t min, int32_t seconds) {
    return int64_t{day} * kSecondsPerDay + int64_t{hour} * 3600 + int64_t{min} * 60 + seconds;
}

std::optional<StoredLifeStart> ParseLifeStart(std::string_view text, int64_t utcNow,
                                              const engine::WallClock& clock) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < kFirstMonthClockValue)
        return std::nullopt;
    // No UTC moment worth storing falls in January 1970, so the two forms cannot be confused.
    if (value <= kLastMonthClockValue)
        return StoredLifeStart{FromMonthClockValue(value, utcNow, clock), true};
    return StoredLifeStart{value, false};
}

int64_t FromMonthClockValue(int64_t clockValue, int64_t utcNow, const engine::WallClock& clock) {
    const int64_t offsetNow = clock.LocalOffsetAt(utcNow);
    const engine::CalendarTime localNow = engine::CalendarFromSeconds(utcNow + offsetNow);
    const auto day = static_cast<int32_t>(clockValue / kSecondsPerDay);
    const auto second = static_cast<int32_t>(clockValue % kSecondsPerDay);
    // This month, else the month before, else the one before that (a 31st seen from March 1st).
    for (int32_t back = 0; back < 3; ++back) {
        const int64_t firstOfMonth = engine::CalendarSeconds(localNow.year, localNow.month - back, 1);
        const engine::CalendarTime month = engine::CalendarFromSeconds(firstOfMonth);
        if (day > engine::DaysInMonth(month.year, month.month))
            continue;
        const int64_t local = engine::CalendarSeconds(month.year, month.month, day, 0, 0, second);
        const int64_t utc = local - clock.LocalOffsetAt(local - offsetNow);
        if (utc <= utcNow)
            return utc;
    }
    return utcNow;
}

int32_t AddLivesCapped(int32_t live, int64_t moreLive, int32_t maxLive) {
    const int64_t sum = std::clamp<int64_t>(int64_t{live} + moreLive, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::min<int64_t>(sum, maxLive));
}

LiveRefill CatchUpLives(const LiveClock& clock) {
    const int64_t elapsed = clock.now - clock.start;
    LiveRefill r;
    if (elapsed <= 0) {
        r.live = clock.live;
    } else {
        r = Advance(clock, elapsed);
        r.secondsToNext.reset();
        if (r.live < clock.maxLive)
            return r;
    }
    r.storeStart = true;
    r.start = clock.now;
    return r;
}

LiveRefill CountDownLives(const LiveClock& clock) {
    const int64_t elapsed = clock.now - clock.start;
    if (elapsed > 0)
        return Advance(clock, elapsed);
    LiveRefill r;
    r.live = clock.live;
    r.storeStart = true;
    r.start = clock.now;
    return r;
}
