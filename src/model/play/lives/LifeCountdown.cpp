/*
 * Turns a snapshot of the lives clock into what a display draws: seconds left, their text, and lit
 * or dark hearts. Nothing is stored here, so a display can ask at any moment.
 */
#include "play/lives/LifeCountdown.h"

#include "text/GameExtend.h"

#include <algorithm>

std::optional<int64_t> GetSecondsToNextLife(const LiveClock& clock, bool counting) {
    if (clock.live >= clock.maxLive)
        return std::nullopt;
    // A configured delay of zero or less counts as one minute, giving 60 seconds.
    const int64_t period = std::max<int64_t>(clock.minutesDelta, 1) * 60;
    if (!counting)
        return period;
    const LiveRefill step = CountDownLives(clock);
    if (step.live >= clock.maxLive)
        return std::nullopt;  // the lives due fill the pool at the next check
    return step.secondsToNext.value_or(period);
}

std::string GetCountdownText(std::optional<int64_t> secondsToNext) {
    return secondsToNext ? GameExtend::ToMiniDateTime(*secondsToNext) : std::string();
}

std::vector<bool> GetHeartStates(int32_t live, int32_t maxLive) {
    // With `maxLive` 12 and `live` 3, ten hearts are drawn and three are lit.
    const int32_t hearts = std::clamp(maxLive, 0, kMaxHearts);
    std::vector<bool> states(static_cast<size_t>(hearts), false);
    for (int32_t i = 0; i < hearts && i < live; ++i) states[static_cast<size_t>(i)] = true;
    return states;
}
