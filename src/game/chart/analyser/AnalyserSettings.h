#pragma once
#include <algorithm>
#include <thread>

#include "chart/analysis/OnsetSettings.h"

// The onset settings a play analyses its clip with. Threads that share the spectra, the worker's
// own included: the play waits for the analysis, and the onsets are the same with any number. Up to
// eight, as the machine has cores; past that the worker's own part (mixing, flux, peaks) is most of
// the wait.
inline analysis::OnsetSettings GetPlayAnalysisSettings() {
    constexpr unsigned kMostSpectrumThreads = 8;
    analysis::OnsetSettings settings;
    settings.spectrumThreads =
        static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostSpectrumThreads));
    return settings;
}
