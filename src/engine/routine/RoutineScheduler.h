#pragma once
#include "engine/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTask.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Runs the started routines of one engine (an EngineService). Waits on time, frames and conditions
// resume in the AfterUpdate phase, EndOfFrame waits in the EndOfFrame phase, in the order the routines
// were started.
//
// A routine ends when its body returns, when it is stopped by handle or with its owner's others, when
// an exception leaves it (logged), or when its owner stops being active and enabled or is destroyed
// (the owner's activation epoch changed). Its frame is destroyed then and is never resumed again. A
// routine that stops itself, or disables its own owner, runs on to its next co_await and ends there.
// Frames are destroyed at the scheduler's next pass (AfterUpdate, AfterLateUpdate or EndOfFrame)
// after the owner stopped, possibly after the owner's memory went, so destructors of a routine's
// locals must not use the owner.
class RoutineScheduler final : public EngineService {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler() override;  // destroys every frame, without resuming any

    // Runs `routine` at once, up to its first wait, on behalf of `owner`. Refused (a warning, a null
    // handle) when the owner is not active and enabled: such a routine could never resume.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t GetRunningCount() const;

    void BeginWait(detail::RoutineTask& task, std::coroutine_handle<> suspended, detail::WaitKind kind,
                   double seconds);

private:
    using Task = detail::RoutineTask;

    void RunPass(bool endOfFrame);
    void EndStoppedOwners();
    bool IsDue(Task& task, bool endOfFrame);
    void Resume(Task& task);
    void Finish(Task& task);
    bool OwnerHolds(const Task& task) const;
    Task* Find(RoutineHandle handle) const;
    void Compact();

    Engine& engine_;
    std::vector<std::unique_ptr<Task>> tasks_;  // start order; finished ones are erased when idle
    std::vector<Engine::HookId> hooks_;
    uint64_t nextId_ = 1;
    long endOfFrameBegun_ = -1;  // the last frame whose EndOfFrame pass has begun
    int busy_ = 0;               // inside a pass, a resume or a frame's destruction
};

}  // namespace engine
