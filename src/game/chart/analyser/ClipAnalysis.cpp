#include "chart/analyser/ClipAnalysis.h"

#include <thread>

#include "chart/analysis/OnsetAnalyzer.h"
#include "chart/analyser/AnalyserSettings.h"

std::shared_ptr<const PendingAnalysis> AnalyseClipAsync(engine::AudioClipPtr clip) {
    auto pending = std::make_shared<PendingAnalysis>();
    // Detached: the thread owns the clip and the result, so whoever asked may go away meanwhile.
    std::thread([pending, clip = std::move(clip)] {
        pending->Finish(std::make_shared<const analysis::OnsetAnalysis>(
            analysis::AnalyzeClip(*clip, GetPlayAnalysisSettings())));
    }).detach();
    return pending;
}

bool IsAnalysisOf(const analysis::OnsetAnalysis& analysis, const engine::AudioClip& clip) {
    return analysis.sampleRate == clip.sampleRate && analysis.channels == clip.channels &&
           analysis.sampleFrames == static_cast<int64_t>(clip.frameCount());
}
