#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/LiveRefill.h"

// What the lives displays show, read from the lives clock at any moment rather than only at the
// lives counter's once-a-second checks (a popup opened between two checks shows the right time at
// once).

// Seconds until the next life; nullopt when the pool is full. `counting`: the lives counter's
// countdown runs. Before its first check after a life was spent the stored start is stale, and a
// clock that ran backwards restarts the countdown: both show the full period.
std::optional<int64_t> GetSecondsToNextLife(const LiveClock& clock, bool counting);

// The countdown as minutes " : " seconds ("04 : 32"); empty for a full pool.
std::string GetCountdownText(std::optional<int64_t> secondsToNext);

// The most hearts a display draws, whatever the scene sets as the maximum.
inline constexpr int32_t kMaxHearts = 10;

// One entry per heart, `maxLive` of them (at most kMaxHearts): true for each life held. Lives
// below 0 or above the maximum (a hand-edited store) show as none or all.
std::vector<bool> GetHeartStates(int32_t live, int32_t maxLive);
