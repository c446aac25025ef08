/*
 * Turns a tween's linear time into eased progress, with no state between calls. EvaluateEase
 * settles both ends itself and passes the flash eases to FlashWave, which finds the swing that t
 * falls in and interpolates within it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float FlashWave(float t, float flashes, float period, bool easeIn) {
    // The default overshoot of 1.70158 rounds to 2 flashes, so 3 swings: up, down, up. At t = 0.5
    // and period 0.5, x is 1.5, halfway down the second swing; the fall stops at 0.5 · 1/2 = 0.25,
    // which gives 1 − 0.75 · 0.5 = 0.625.
    int n = std::max(1, static_cast<int>(std::lround(flashes)));
    int swings = 2 * n - 1;
    float decay = std::clamp(period, -1.0f, 1.0f);
    // Where the value falls back to after the k-th flash (k = 1 .. n − 1); 0 is the start value.
    auto fallTo = [&](int k) {
        if (k <= 0)
            return 0.0f;
        return decay >= 0.0f ? decay * static_cast<float>(k) / static_cast<float>(n)
                             : -decay * static_cast<float>(n - k) / static_cast<float>(n);
    };
    float x = t * static_cast<float>(swings);
    // Rounding can lift x to the swing count when t is just below 1; the cap keeps that in the
    // last, rising swing.
    int swing = std::min(static_cast<int>(x), swings - 1);
    float f = x - static_cast<float>(swing);
    if (easeIn)
        f *= f;
    int flash = swing / 2;  // flashes completed before this swing
    if (swing % 2 == 0) {
        float low = fallTo(flash);
        return low + (1.0f - low) * f;  // rising onto the end value
    }
    return 1.0f - (1.0f - fallTo(flash + 1)) * f;  // falling back
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // Returning the ends exactly means a finished tween lands on its end value with no rounding
    // left over.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::Flash:
            return FlashWave(t, overshoot, period, false);
        case Ease::InFlash:
            return FlashWave(t, overshoot, period, true);
    }
    return t;
}

}  // namespace engine
