#pragma once
#include "engine/Object.h"
#include "engine/event/Event.h"

#include <cstdint>

// The play's clock as nodes read it: the analysis frame being heard and the per-frame timing report
// (frame index, how far into it the sound is). The play scene's clock is the analysis service
// (AudioAnalyserClock); tests drive their own.
class AnalysisClock {
public:
    virtual ~AnalysisClock() = default;

    virtual int32_t GetCurrentFrame() const = 0;
    // The position being heard in frames with its fraction (a cut's timing is measured finer than
    // a frame), and one frame's length in milliseconds.
    virtual double GetExactFrame() const { return GetCurrentFrame(); }
    virtual double GetFrameMilliseconds() const { return 1000.0 / 30.0; }
    virtual engine::Event<int32_t, float>& GetTimingUpdate() = 0;
    // The object whose life bounds the clock: once it reads as dead the clock must not be touched.
    virtual engine::ObjectHandle GetLifetime() const = 0;
};
