#pragma once
#include <chrono>

namespace engine {

// A source of monotonic time in seconds. The game loop, the virtual audio device and everything that
// counts real time read one of these, so tests and tools can step time exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() const = 0;
};

// The machine's steady clock, counted from construction.
class SteadyClock final : public Clock {
public:
    double NowSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double NowSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
