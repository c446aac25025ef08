#pragma once
#include <cstdint>
#include <vector>

namespace analysis {

// One detected onset: where a note, hit or chord begins.
//
// Both measures start from the onset's salience: how far its detection peak stood above the local
// mean of the detection function.
//
// `strength` (0 to 10) says how strong the onset is against the whole song: ten times the share of the
// song's onsets that are weaker. "Strength above 5" keeps the stronger half of the song's onsets,
// "above 3" the strongest 70 %, whatever the song's loudness or mastering.
//
// `rank` (0 to 10) says how wide a span the onset rules: the highest k such that no stronger onset lies
// within kRankRadiusSeconds[k] of it (OnsetRanking.h). Rank 4 needs 0.125 s of room either side, rank 5
// 0.45 s, so onsets of rank 4 and up are never closer than 0.125 s to each other, and of rank 5 and up
// never closer than 0.45 s: rank caps how dense a busy passage can get, while a sparse passage keeps
// its onsets. With play's thresholds this gives roughly 1, 1.5, 2.5 and 3 waves per second from Easy
// to Legend on typical songs (bench/onset_density.py).
struct Onset {
    int32_t frame = 0;  // analysis frame that holds the onset (AnalysisFrames.h)
    double time = 0.0;  // seconds from the start of the clip
    float strength = 0.0f;
    int32_t rank = 0;
};

// Everything the analysis of one clip yields.
struct OnsetAnalysis {
    int sampleRate = 0;
    int channels = 0;
    int64_t sampleFrames = 0;   // samples per channel that were analysed
    double duration = 0.0;      // seconds
    int32_t totalFrames = 0;    // analysis frames the clip spans
    std::vector<Onset> onsets;  // ascending time
};

}  // namespace analysis
