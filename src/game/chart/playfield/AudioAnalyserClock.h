#pragma once
#include "chart/analyser/AudioAnalyser.h"
#include "chart/playfield/AnalysisClock.h"
#include "engine/scene/Component.h"

// The play scene's clock: the frames the analysis service hears and reports. Sits on the analyser's
// object and lives as long as it.
class AudioAnalyserClock final : public engine::Component, public AnalysisClock {
public:
    AudioAnalyser* analyser = nullptr;  // set in the scene

    int32_t GetCurrentFrame() const override { return analyser ? analyser->GetCurrentFrame() : 0; }
    double GetExactFrame() const override { return analyser ? analyser->GetHeardFrameExact() : 0.0; }
    double GetFrameMilliseconds() const override {
        return analyser ? analyser->GetFrameMilliseconds() : AnalysisClock::GetFrameMilliseconds();
    }
    engine::Event<int32_t, float>& GetTimingUpdate() override;
    engine::ObjectHandle GetLifetime() const override {
        return analyser ? analyser->GetHandle() : GetHandle();
    }

private:
    engine::Event<int32_t, float> none_;  // stands in when no analyser is set: never raised
};
