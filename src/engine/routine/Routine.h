#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

// The return type of a cooperative routine: a C++20 coroutine run on the main thread by the engine's
// routine scheduler on behalf of a component (see StartCoroutine). Inside, `co_await` one of the
// waits of RoutineWaits.h, or another Routine to run it nested (the caller goes on when it ends).
//
//     Routine Countdown(int seconds) {
//         for (int i = seconds; i > 0; --i) co_await WaitForSecondsRealtime(1);
//     }
//
// A Routine object owns its coroutine frame until it is started or awaited; dropping an unstarted
// Routine destroys the frame without running it. Parameters are copied into the frame, so pass values,
// not references to temporaries; a lambda coroutine must not capture (its captures die with the
// lambda object) — take what it needs as parameters instead.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Ends a nested routine by handing control back to the routine that awaited it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;   // the started routine this frame runs in
        std::coroutine_handle<> continuation;  // the routine awaiting this one, when nested
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Routine runs it at once inside the awaiting one; an exception it ends with is
    // rethrown at the co_await.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names one started routine. Copyable and cheap; a handle to a routine that ended (or was never
// started) reads as not running, and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsNull() const { return id_ == 0; }
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

}  // namespace engine
