#pragma once

// The loading popup's bar, 0..1: the first half fills over the pause before the load, the second
// half follows the scene load's own progress once it has started.
inline float LoadingProgress(float waitedSeconds, float pauseSeconds, bool loadStarted, float loadProgress) {
    auto clamp01 = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
    if (loadStarted)
        return 0.5f + 0.5f * clamp01(loadProgress);
    return pauseSeconds > 0.0f ? 0.5f * clamp01(waitedSeconds / pauseSeconds) : 0.5f;
}
