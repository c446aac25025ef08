#pragma once
#include "engine/time/Clock.h"

namespace engine {

// The clock that waits for real work are measured on: a decode, an analysis or a download takes
// as long as the machine needs, whatever the frame clock says, and a headless run advances the frame
// clock as fast as it can. This is the machine's steady clock unless a test installs another, so a
// time limit on such work neither fires early in a fast run nor depends on the machine in a test.
// Main thread only.
class WorkClock {
public:
    static double NowSeconds();
    // Installs `clock` (not owned; it must outlive its installation); nullptr puts the steady clock
    // back. Returns the clock installed before, nullptr for the steady clock.
    static const Clock* Install(const Clock* clock);
};

// A limit on how long a piece of real work may take, counted on the work clock from its making.
class WorkDeadline {
public:
    explicit WorkDeadline(double limitSeconds) : limitSeconds_(limitSeconds), start_(WorkClock::NowSeconds()) {}
    bool HasPassed() const { return WorkClock::NowSeconds() - start_ >= limitSeconds_; }
    double GetLimitSeconds() const { return limitSeconds_; }

private:
    double limitSeconds_;
    double start_;
};

}  // namespace engine
