#pragma once
#include "chart/analysis/OnsetSettings.h"

// The onset settings a play analyses its clip with. Threads that share the spectra, the worker's
// own included: the play waits for the analysis, and the onsets are the same with any number.
inline analysis::OnsetSettings GetPlayAnalysisSettings() {
    analysis::OnsetSettings settings;
    settings.spectrumThreads = 4;
    return settings;
}
