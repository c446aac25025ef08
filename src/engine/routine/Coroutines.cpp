/*
 * Forwards the free coroutine functions to the current engine's RoutineScheduler; starting needs a
 * current engine, while stopping and queries look the scheduler up first and do without one.
 */
#include "engine/routine/Coroutines.h"

#include "engine/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {
// Null between engines and while the engine ends: stopping and queries then do nothing.
RoutineScheduler* FindScheduler() {
    return Engine::HasCurrent() ? Engine::Current().FindService<RoutineScheduler>() : nullptr;
}
}  // namespace

RoutineHandle StartCoroutine(Component& owner, Routine routine) {
    return Engine::Current().GetService<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopCoroutine(RoutineHandle handle) {
    if (RoutineScheduler* scheduler = FindScheduler())
        scheduler->Stop(handle);
}

void StopAllCoroutines(const Component& owner) {
    if (RoutineScheduler* scheduler = FindScheduler())
        scheduler->StopAll(owner);
}

bool RoutineHandle::IsRunning() const {
    RoutineScheduler* scheduler = FindScheduler();
    // The handle carries just an id, so this searches the scheduler's tasks and is false without a
    // scheduler.
    return scheduler && scheduler->IsRunning(*this);
}

}  // namespace engine
