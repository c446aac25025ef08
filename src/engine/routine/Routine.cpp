#include "engine/routine/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Destroys a frame that never ran, one that ran nested and has finished, or (through the outermost
// frame being destroyed) one suspended inside a nested wait.
Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    if (std::coroutine_handle<> next = finished.promise().continuation)
        return next;
    return std::noop_coroutine();  // the outermost frame: control returns to the scheduler
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& nested = handle_.promise();
    nested.task = awaiting.promise().task;
    nested.continuation = awaiting;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception)
        std::rethrow_exception(handle_.promise().exception);
}

}  // namespace engine
