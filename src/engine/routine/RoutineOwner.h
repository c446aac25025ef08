#pragma once
#include "engine/routine/Coroutines.h"
#include "engine/scene/Component.h"

namespace engine {

// A component base for components that run routines, so their code reads
// `StartCoroutine(Countdown(5))`. The free functions of Coroutines.h do the same for any component.
class RoutineOwner : public Component {
protected:
    RoutineHandle StartCoroutine(Routine routine) {
        return engine::StartCoroutine(*this, std::move(routine));
    }
    void StopCoroutine(RoutineHandle handle) { engine::StopCoroutine(handle); }
    void StopAllCoroutines() { engine::StopAllCoroutines(*this); }
};

}  // namespace engine
