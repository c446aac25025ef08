#include "engine/time/WallClock.h"

#include <ctime>

namespace engine {

const WallClock& WallClock::System() {
    static const SystemWallClock system;
    return system;
}

LocalClockTime SystemWallClock::Now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (tm_sec 60) reads as the last second of its minute.
    return {local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
            local.tm_mon + 1, local.tm_year + 1900};
}

}  // namespace engine
