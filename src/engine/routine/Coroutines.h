#pragma once
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWaits.h"

namespace engine {

class Component;

// The current engine's routines (see RoutineScheduler for the rules).
//
//     StartCoroutine(*this, Delay(1.0f, [] { ... }));
//
// Starting runs the routine at once up to its first wait; it is refused (a warning, a null handle)
// when `owner` is not active and enabled.
RoutineHandle StartCoroutine(Component& owner, Routine routine);
// Stopping a null, finished or unknown handle does nothing.
void StopCoroutine(RoutineHandle handle);
void StopAllCoroutines(const Component& owner);

}  // namespace engine
