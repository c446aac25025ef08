#pragma once

namespace engine {

// The engine's time for the current frame, in seconds. Game time is scaled by the time scale
// (pausing sets it to 0); real time is not. Inside FixedUpdate the delta is the fixed step.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A long stall (a debugger, a slow load) advances game time by at most this much in one frame.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    static float GetDeltaTime();
    static float GetUnscaledDeltaTime();
    static double GetTime();              // game time since start
    static double GetUnscaledTime();      // real time since start
    static double GetRealtimeSinceStartup() { return GetUnscaledTime(); }
    static float GetFixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static float GetTimeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static long GetFrameCount();
};

// The numbers behind Time, owned by the engine.
struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedAccumulator = 0.0;  // game time not yet spent on fixed steps; carried between frames
    float timeScale = 1.0f;
    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
