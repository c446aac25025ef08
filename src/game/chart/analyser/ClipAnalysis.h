#pragma once
#include <atomic>
#include <memory>

#include "chart/analysis/Onset.h"
#include "engine/audio/AudioClip.h"

// The onset analysis of a clip, run on a thread of its own before a play (an imported song is
// checked for beats before a life is spent); the play's analyser takes the result instead of
// analysing the clip again. `IsReady` turns true once, after the analysis is set.
class PendingAnalysis {
public:
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    // The analysis; read only once IsReady.
    const std::shared_ptr<const analysis::OnsetAnalysis>& GetAnalysis() const { return analysis_; }

    void Finish(std::shared_ptr<const analysis::OnsetAnalysis> analysis) {
        analysis_ = std::move(analysis);
        ready_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> ready_{false};
    std::shared_ptr<const analysis::OnsetAnalysis> analysis_;
};

// Starts analysing `clip` (not null) and returns at once, with the settings a play analyses with.
std::shared_ptr<const PendingAnalysis> AnalyseClipAsync(engine::AudioClipPtr clip);

// Whether `analysis` is the analysis of `clip` (its rate, channels and length).
bool IsAnalysisOf(const analysis::OnsetAnalysis& analysis, const engine::AudioClip& clip);
