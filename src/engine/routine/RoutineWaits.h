#pragma once
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTask.h"

#include <functional>

namespace engine {

// The waits a Routine can `co_await`. None of them resumes in the frame it began in except
// EndOfFrame, which resumes at the end of the current frame (or of the next one when awaited at the
// end of a frame, or between frames).

// Seconds of game time: frozen while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(*h.promise().task, h, detail::WaitKind::GameTime, seconds);
    }
    void await_resume() const noexcept {}
};

// Seconds of real time: runs on while the game is paused.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(*h.promise().task, h, detail::WaitKind::RealTime, seconds);
    }
    void await_resume() const noexcept {}
};

// Until the routines' turn in the next frame (after that frame's Update).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(*h.promise().task, h, detail::WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

// Until the end of the frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(*h.promise().task, h, detail::WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// Until the predicate holds, tested once a frame from the next frame on. A predicate that throws ends
// the routine (logged).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::BeginWaitUntil(*h.promise().task, h, std::move(predicate), true);
    }
    void await_resume() const noexcept {}
};

// While the predicate holds, tested once a frame from the next frame on.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::BeginWaitUntil(*h.promise().task, h, std::move(predicate), false);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
