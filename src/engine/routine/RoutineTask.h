#pragma once
#include "engine/Object.h"
#include "engine/routine/Routine.h"

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {
class Component;
class RoutineScheduler;
}  // namespace engine

namespace engine::detail {

// What a suspended routine waits for. Every wait but EndOfFrame resumes in the AfterUpdate phase of
// a later frame than the one it began in; EndOfFrame resumes in the EndOfFrame phase.
enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

// One started routine: its owner, its outermost frame, and the innermost frame's current wait.
// Owned by the RoutineScheduler; promises point at it while the routine runs.
struct RoutineTask {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    ObjectHandle ownerHandle;
    Component* owner = nullptr;  // valid while ownerHandle is alive
    uint32_t ownerEpoch = 0;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;  // the frame that suspended (the root or a nested one)

    WaitKind wait = WaitKind::None;
    double until = 0.0;  // seconds of game or real time
    long frame = 0;      // the frame the wait began in (for EndOfFrame: the frame it resumes at)
    std::function<bool()> predicate;
    bool resumeWhen = true;  // WaitUntil resumes when the predicate gives this value

    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Records the wait of the routine whose frame `suspended` is, at the scheduler's time and frame.
void BeginWait(RoutineTask& task, std::coroutine_handle<> suspended, WaitKind kind, double seconds = 0.0);
void BeginWaitUntil(RoutineTask& task, std::coroutine_handle<> suspended, std::function<bool()> predicate,
                    bool resumeWhen);

}  // namespace engine::detail
