/*
 * Counts a sponsor video down from the length given to Start, through Tick, until Close reports
 * the outcome.
 */
#include "core/ads/SponsorCountdown.h"

#include <algorithm>
#include <cmath>

void SponsorCountdown::Start(float seconds) {
    length_ = std::max(seconds, 0.0f);
    left_ = length_;
    running_ = true;
}

void SponsorCountdown::Tick(float seconds) {
    if (running_ && seconds > 0.0f)
        left_ -= seconds;
}

int SponsorCountdown::GetShownSeconds() const {
    // Rounding up keeps 1 on show until the time is gone: 0.2 left shows 1.
    return static_cast<int>(std::ceil(GetSecondsLeft()));
}

float SponsorCountdown::GetProgress() const {
    if (length_ <= 0.0f)
        return 1.0f;
    return std::clamp(1.0f - GetSecondsLeft() / length_, 0.0f, 1.0f);
}

SponsorCountdown::Outcome SponsorCountdown::Close() {
    // Must come before running_ is cleared, since IsFinished is false once stopped.
    Outcome outcome = IsFinished() ? Outcome::Completed : Outcome::Skipped;
    running_ = false;
    return outcome;
}
