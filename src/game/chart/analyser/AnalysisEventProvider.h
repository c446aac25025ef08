#pragma once
#include "chart/analyser/OnsetReport.h"
#include "engine/event/Event.h"

#include <cstdint>

// The reports of a playing song, frame by frame. Raised on the main thread by AudioAnalyser.
class AnalysisEventProvider {
public:
    // How far ahead the game spawns, in analysis frames: a node made now for the frame being heard
    // plus this offset arrives at the goal after its full flight (95 frames, about 3.2 s).
    static constexpr int32_t kTargetOffset = 95;

    // Every analysis frame index during playback, in order, each once, even when the game runs below
    // 30 frames per second (several reports then arrive in one game frame). The float is how far the
    // sound has got into the newest frame, 0 to 1.
    engine::Event<int32_t, float> timingUpdate;
    // Each onset, in time order, once the frame being heard is within kTargetOffset of it.
    engine::Event<OnsetType, analysis::Onset> onset;

    int32_t GetTargetOffset() const { return kTargetOffset; }
    int32_t GetTotalFrames() const { return totalFrames_; }

private:
    friend class AudioAnalyser;
    int32_t totalFrames_ = 0;
};
