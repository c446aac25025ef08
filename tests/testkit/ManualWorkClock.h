#pragma once
// The work clock under a test's hand for as long as this lives: the test says how much real time a
// decode, an analysis or a download has taken, whatever the frames do.
#include "engine/time/Clock.h"
#include "engine/time/WorkClock.h"

namespace testkit {

class ManualWorkClock {
public:
    ManualWorkClock() : previous_(engine::WorkClock::Install(&clock_)) {}
    ~ManualWorkClock() { engine::WorkClock::Install(previous_); }
    ManualWorkClock(const ManualWorkClock&) = delete;
    ManualWorkClock& operator=(const ManualWorkClock&) = delete;

    void Advance(double seconds) { clock_.Advance(seconds); }
    double NowSeconds() const { return clock_.NowSeconds(); }

private:
    engine::ManualClock clock_;
    const engine::Clock* previous_;
};

}  // namespace testkit
