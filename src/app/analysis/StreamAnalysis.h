#pragma once
#include <filesystem>
#include <string>

#include "chart/analysis/Onset.h"
#include "chart/analysis/OnsetSettings.h"

namespace app {

// The onset analysis of a song file, or the one-line reason there is none.
struct FileAnalysis {
    analysis::OnsetAnalysis analysis;
    std::string error;
};

// Decodes `file` on a second thread while this one analyses what it decoded, chunk by chunk: the song
// is never held whole, so memory stays at a few chunks whatever its length, and the time taken is
// about the longer of decoding and analysing rather than their sum.
FileAnalysis AnalyzeSongFile(const std::filesystem::path& file, const analysis::OnsetSettings& settings = {});

}  // namespace app
