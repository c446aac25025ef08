/*
 * Keeps the started coroutines in a list and resumes one when its wait is due and its owner still
 * holds. Starting runs the body at once; at an engine wait, BeginWait records the resume point and
 * condition, which a later RunPass from a frame hook tests through IsDue before calling Resume.
 * Ending takes two steps: Finish destroys the coroutine frame and flags the task, then Compact
 * erases flagged tasks once no scope holds busy_, because loops and callers further up the stack
 * may still refer to them.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/Log.h"
#include "engine/routine/BusyScope.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {
namespace {

// Game and real time are sums of frame deltas; a wait of 1 s over 60 frames of 1/60 s may fall short
// by rounding. A microsecond is far below any frame.
constexpr double kTimeEpsilon = 1e-6;

std::string OwnerName(const detail::RoutineTask& task) {
    return task.ownerHandle.IsAlive() ? task.owner->GetGameObject().GetName() : std::string("(destroyed)");
}

void LogException(const detail::RoutineTask& task, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine of " + OwnerName(task) + " ended by an exception: " + what);
}

}  // namespace

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {
    hooks_.push_back(engine_.AddHook(FramePhase::AfterUpdate, [this] { RunPass(false); }));
    hooks_.push_back(engine_.AddHook(FramePhase::AfterLateUpdate, [this] { EndStoppedOwners(); }));
    hooks_.push_back(engine_.AddHook(FramePhase::EndOfFrame, [this] { RunPass(true); }));
}

RoutineScheduler::~RoutineScheduler() {
    // The hooks go first so that no further pass can begin. busy_ is then held because destructors
    // of a frame's locals may call back into the scheduler, and compacting tasks_ would disturb
    // the loop.
    for (Engine::HookId id : hooks_) engine_.RemoveHook(id);
    BusyScope busy(busy_);
    for (size_t i = 0; i < tasks_.size(); ++i) Finish(*tasks_[i]);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid())
        return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("Routine not started: " + owner.GetGameObject().GetName() +
                     " is inactive, disabled or being destroyed");
        return {};  // `routine` goes out of scope: its frame is destroyed unrun
    }
    auto owned = std::make_unique<Task>();
    Task& task = *owned;
    task.id = nextId_++;
    task.scheduler = this;
    task.ownerHandle = owner.GetHandle();
    task.owner = &owner;
    task.ownerEpoch = owner.GetActivationEpoch();
    task.root = routine.Release();
    // Nested routines copy this pointer when they are awaited, so it must be set before the first
    // resume.
    task.root.promise().task = &task;
    task.resumePoint = task.root;
    tasks_.push_back(std::move(owned));
    // Made before Resume: a routine that ends in its first run can be erased by Compact, after
    // which `task` dangles.
    RoutineHandle handle(task.id);
    Resume(task);
    Compact();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Task* task = Find(handle);
    if (!task)
        return;
    if (task->running) {
        task->stopRequested = true;  // ends at its next wait
        return;
    }
    Finish(*task);
    Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    ObjectHandle ownerHandle = owner.GetHandle();
    {
        BusyScope busy(busy_);
        for (size_t i = 0; i < tasks_.size(); ++i) {
            Task& task = *tasks_[i];
            if (task.finished || !(task.ownerHandle == ownerHandle))
                continue;
            // A routine may stop all of its owner's routines, itself included. A frame cannot be
            // destroyed while its own code executes, so that one is flagged for Resume to finish.
            if (task.running)
                task.stopRequested = true;
            else
                Finish(task);
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // Ended in all but name once stopped or once its owner stopped; the frame goes at the next pass.
    const Task* task = Find(handle);
    return task && !task->stopRequested && OwnerHolds(*task);
}

// Includes tasks that are asked to stop or have lost their owner but are not finished yet, so it
// can exceed what IsRunning suggests.
size_t RoutineScheduler::GetRunningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

void RoutineScheduler::BeginWait(Task& task, std::coroutine_handle<> suspended, detail::WaitKind kind,
                                 double seconds) {
    const TimeState& time = engine_.GetTimeState();
    task.resumePoint = suspended;
    task.wait = kind;
    task.frame = time.frameCount;
    task.predicate = nullptr;
    switch (kind) {
        case detail::WaitKind::GameTime:
            task.until = time.time + seconds;
            break;
        case detail::WaitKind::RealTime:
            task.until = time.unscaledTime + seconds;
            break;
        case detail::WaitKind::EndOfFrame:
            // This frame's end when it is still ahead, else the next frame's.
            if (endOfFrameBegun_ >= time.frameCount)
                task.frame = time.frameCount + 1;
            break;
        default:
            break;
    }
}

void RoutineScheduler::RunPass(bool endOfFrame) {
    {
        BusyScope busy(busy_);
        if (endOfFrame)
            endOfFrameBegun_ = engine_.GetTimeState().frameCount;
        // Routines started during the pass wait for the next one.
        size_t count = tasks_.size();
        for (size_t i = 0; i < count; ++i) {
            // Tasks are held by pointer, so this reference survives tasks_ growing when a resumed
            // routine starts another.
            Task& task = *tasks_[i];
            if (task.finished || task.running)
                continue;
            if (!OwnerHolds(task))
                Finish(task);
            else if (IsDue(task, endOfFrame))
                Resume(task);
        }
    }
    Compact();
}

void RoutineScheduler::EndStoppedOwners() {
    {
        BusyScope busy(busy_);
        for (size_t i = 0; i < tasks_.size(); ++i)
            if (Task& task = *tasks_[i]; !task.finished && !task.running && !OwnerHolds(task))
                Finish(task);
    }
    Compact();
}

bool RoutineScheduler::IsDue(Task& task, bool endOfFrame) {
    const TimeState& time = engine_.GetTimeState();
    // A wait begun in frame 7 before its end pass is due in that pass; one begun during the pass
    // has `frame` 8.
    if (task.wait == detail::WaitKind::EndOfFrame)
        return endOfFrame && time.frameCount >= task.frame;
    // The other waits resume only after the update and in a later frame than they began: even 0
    // seconds, begun in frame 7, lasts until frame 8.
    if (endOfFrame || time.frameCount <= task.frame)
        return false;
    switch (task.wait) {
        case detail::WaitKind::GameTime:
            // A 1 s wait begun at time 10 has `until` 11; a clock that has summed to 10.9999995
            // passes, as the epsilon lifts it to 11.0000005.
            return time.time + kTimeEpsilon >= task.until;
        case detail::WaitKind::RealTime:
            return time.unscaledTime + kTimeEpsilon >= task.until;
        case detail::WaitKind::NextFrame:
            return true;
        case detail::WaitKind::Until:
            try {
                return task.predicate() == task.resumeWhen;
            } catch (...) {
                // A throwing predicate ends the routine; returning false keeps RunPass from
                // resuming the destroyed frame.
                LogException(task, std::current_exception());
                Finish(task);
                return false;
            }
        default:
            return false;  // not an engine wait: it never resumes
    }
}

void RoutineScheduler::Resume(Task& task) {
    BusyScope busy(busy_);
    // The old wait is cleared before resuming because the body records its next one during
    // resume(), and clearing afterwards would erase it. If the body suspends without recording
    // one, `wait` stays None and the task is never due.
    std::coroutine_handle<> point = std::exchange(task.resumePoint, {});
    task.wait = detail::WaitKind::None;
    task.predicate = nullptr;
    task.running = true;
    point.resume();  // exceptions never leave: the promise keeps them
    task.running = false;
    if (task.root.done()) {
        if (task.root.promise().exception)
            LogException(task, task.root.promise().exception);
        Finish(task);
    } else if (task.stopRequested || !OwnerHolds(task)) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(Task& task) {
    if (task.finished)
        return;
    BusyScope busy(busy_);
    // Flagged before the frame is destroyed, since destructors of its locals may call back in:
    // Find then hides the task and a second Finish returns early.
    task.finished = true;
    task.predicate = nullptr;
    task.resumePoint = {};
    // Destroying the outermost frame destroys the nested ones it is awaiting.
    if (Routine::Handle root = std::exchange(task.root, {}))
        root.destroy();
}

bool RoutineScheduler::OwnerHolds(const Task& task) const {
    // The handle is tested first because `owner` is a raw pointer that may dangle. An epoch
    // differing from the one taken in Start ends the routine, whether or not the owner is active
    // now.
    return task.ownerHandle.IsAlive() && task.owner->GetActivationEpoch() == task.ownerEpoch;
}

RoutineScheduler::Task* RoutineScheduler::Find(RoutineHandle handle) const {
    if (handle.IsNull())
        return nullptr;
    for (const auto& task : tasks_)
        if (task->id == handle.id_)
            return task->finished ? nullptr : task.get();
    return nullptr;
}

void RoutineScheduler::Compact() {
    if (busy_ == 0)
        std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}

namespace detail {

void BeginWait(RoutineTask& task, std::coroutine_handle<> suspended, WaitKind kind, double seconds) {
    task.scheduler->BeginWait(task, suspended, kind, seconds);
}

void BeginWaitUntil(RoutineTask& task, std::coroutine_handle<> suspended, std::function<bool()> predicate,
                    bool resumeWhen) {
    // BeginWait clears the predicate, so the new one has to be stored after this call.
    task.scheduler->BeginWait(task, suspended, WaitKind::Until, 0.0);
    task.predicate = std::move(predicate);
    task.resumeWhen = resumeWhen;
}

}  // namespace detail

}  // namespace engine
