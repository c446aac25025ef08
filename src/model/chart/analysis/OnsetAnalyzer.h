#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "chart/analysis/Onset.h"
#include "chart/analysis/OnsetSettings.h"
#include "engine/audio/AudioClip.h"

namespace analysis {

class HalfBandDecimator;
class LogBandSpectrum;
class SuperFlux;
class PeakPicker;
struct Peak;

// Finds the onsets of a song fed to it in chunks, while it decodes: interleaved float frames in,
// onsets with frame, time, strength and rank out. Memory stays at a few spectra plus the onset list,
// whatever the song's length. Pure computation, one thread at a time.
//
// The pipeline: mono mix -> (88.2 kHz and up: rate halved until below 80 kHz) -> 100 spectra per second
// (Hann window of about 46 ms) -> 24 bands per octave from 30 Hz to 17 kHz -> log compression ->
// SuperFlux (rise over a max-filtered reference frame) -> adaptive peak picking -> strength and rank
// (OnsetRanking.h). Tunables and their values: OnsetSettings.h.
class OnsetAnalyzer {
public:
    OnsetAnalyzer(int sampleRate, int channels, const OnsetSettings& settings = {});
    ~OnsetAnalyzer();
    OnsetAnalyzer(const OnsetAnalyzer&) = delete;
    OnsetAnalyzer& operator=(const OnsetAnalyzer&) = delete;

    // Whole frames of `channels` interleaved samples; a trailing partial frame is ignored.
    void Push(std::span<const float> interleaved);
    // Ends the song and returns the analysis. Call once; Push must not follow.
    OnsetAnalysis Finish();

private:
    void OnPeak(const Peak& peak);

    int sampleRate_;
    int channels_;
    double peakToOnsetSeconds_;
    int64_t sampleFrames_ = 0;
    std::vector<float> mono_;
    std::vector<float> decimated_;
    std::vector<std::unique_ptr<HalfBandDecimator>> decimators_;  // one per halving
    std::unique_ptr<LogBandSpectrum> spectrum_;
    std::unique_ptr<SuperFlux> flux_;
    std::unique_ptr<PeakPicker> picker_;
    std::vector<Onset> onsets_;
    std::vector<float> salience_;
};

// The analysis of a clip already in memory.
OnsetAnalysis AnalyzeClip(const engine::AudioClip& clip, const OnsetSettings& settings = {});

}  // namespace analysis
