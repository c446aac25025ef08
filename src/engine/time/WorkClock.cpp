/*
 * Reads time through one replaceable pointer, falling back while it is null to a steady clock that
 * starts counting at its first use.
 */
#include "engine/time/WorkClock.h"

namespace engine {
namespace {

const Clock* installed = nullptr;

const Clock& Steady() {
    static const SteadyClock steady;
    return steady;
}

}  // namespace

double WorkClock::NowSeconds() {
    return (installed ? *installed : Steady()).NowSeconds();
}

const Clock* WorkClock::Install(const Clock* clock) {
    const Clock* previous = installed;
    installed = clock;
    return previous;
}

}  // namespace engine
