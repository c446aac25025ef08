/*
 * Turns interleaved audio, fed in chunks, into a time-ordered list of onsets. Push mixes to mono,
 * halves the rate where needed and feeds the spectrum; its callback sends each band frame through
 * the flux to the peak picker, whose own callback, OnPeak, appends to the onset list. Strength and
 * rank compare an onset with the whole song, so they are set in Finish, once the stages have been
 * flushed. AnalyzeClip runs the same path over a clip in memory.
 */
#include "chart/analysis/OnsetAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "chart/analysis/AnalysisFrames.h"
#include "chart/analysis/HalfBandDecimator.h"
#include "chart/analysis/LogBandSpectrum.h"
#include "chart/analysis/OnsetRanking.h"
#include "chart/analysis/PeakPicker.h"
#include "chart/analysis/SuperFlux.h"

namespace analysis {
namespace {

// Songs at 88.2 kHz and more are analysed at half (or a quarter of) their rate: nothing that makes an
// onset lies above 17 kHz, and so a 96 kHz song is analysed exactly like a 48 kHz one, at half the cost.
constexpr int kHalveRateFrom = 80000;

// Counts the right shifts that bring the rate below 80000: 44100 needs 0, 96000 needs 1 and 192000
// needs 2, the last two both ending at 48000.
int HalvingsFor(int sampleRate) {
    int halvings = 0;
    while ((sampleRate >> halvings) >= kHalveRateFrom) ++halvings;
    return halvings;
}

PeakPickerSettings PickerSettingsFor(const OnsetSettings& settings, double framesPerSecond) {
    // Rounds to the nearest frame: at 100 spectra per second 0.03 s becomes 3 frames, and a span
    // under half a frame becomes 0.
    auto frames = [&](double seconds) { return static_cast<int>(std::lround(seconds * framesPerSecond)); };
    PeakPickerSettings picker;
    picker.preMax = frames(settings.preMaxSeconds);
    picker.postMax = frames(settings.postMaxSeconds);
    picker.preAvg = frames(settings.preAvgSeconds);
    picker.postAvg = frames(settings.postAvgSeconds);
    picker.threshold = settings.threshold;
    picker.combine = frames(settings.combineSeconds);
    return picker;
}

}  // namespace

// A rate or channel count below 1 is raised to 1, because both are divided by later. The spectrum
// is built for the halved rate, so the number of decimators must match the shift used here.
OnsetAnalyzer::OnsetAnalyzer(int sampleRate, int channels, const OnsetSettings& settings)
    : sampleRate_(std::max(1, sampleRate)),
      channels_(std::max(1, channels)),
      peakToOnsetSeconds_(settings.peakToOnsetSeconds),
      spectrum_(std::make_unique<LogBandSpectrum>(sampleRate_ >> HalvingsFor(sampleRate_), settings)) {
    for (int i = 0; i < HalvingsFor(sampleRate_); ++i)
        decimators_.push_back(std::make_unique<HalfBandDecimator>());
    // A setting of 0 or less derives the distance from the window: 2048 samples at a hop of 441
    // give 512 / 441, rounded to 1.
    const int diffFrames = settings.diffFrames > 0 ? settings.diffFrames
                                                   : SuperFlux::DiffFramesFor(spectrum_->GetWindowSize(),
                                                                              spectrum_->GetHopSize());
    flux_ = std::make_unique<SuperFlux>(spectrum_->GetBandCount(), diffFrames, settings.maxFilterBands);
    picker_ = std::make_unique<PeakPicker>(PickerSettingsFor(settings, spectrum_->GetFramesPerSecond()));
}

// Defined here because the header only forward-declares the stage classes, and unique_ptr needs
// their full types to delete them.
OnsetAnalyzer::~OnsetAnalyzer() = default;

void OnsetAnalyzer::Push(std::span<const float> interleaved) {
    const auto channels = static_cast<size_t>(channels_);
    const size_t frames = interleaved.size() / channels;
    mono_.resize(frames);
    const float scale = 1.0f / static_cast<float>(channels);
    for (size_t i = 0; i < frames; ++i) {
        const float* frame = interleaved.data() + i * channels;
        float sum = 0.0f;
        for (size_t c = 0; c < channels; ++c) sum += frame[c];
        mono_[i] = sum * scale;
    }
    // Counted at the original rate, before any halving, since duration and analysis frames are
    // based on it. It must be up to date before the spectrum runs, because OnPeak clamps to it.
    sampleFrames_ += static_cast<int64_t>(frames);
    for (const auto& decimator : decimators_) {
        decimated_.clear();
        decimator->Process(mono_, decimated_);
        // The output becomes the next pass's input, and both buffers keep their memory for later
        // chunks.
        mono_.swap(decimated_);
    }
    spectrum_->Push(mono_, [this](std::span<const float> bands) {
        picker_->Push(flux_->Process(bands), [this](const Peak& peak) { OnPeak(peak); });
    });
}

OnsetAnalysis OnsetAnalyzer::Finish() {
    auto onPeak = [this](const Peak& peak) { OnPeak(peak); };
    // The spectrum is flushed first: it may still yield band frames, and the picker has to receive
    // them before its own input ends.
    spectrum_->Finish([&](std::span<const float> bands) { picker_->Push(flux_->Process(bands), onPeak); });
    picker_->Finish(onPeak);
    AssignStrengthAndRank(onsets_, salience_);

    OnsetAnalysis analysis;
    analysis.sampleRate = sampleRate_;
    analysis.channels = channels_;
    analysis.sampleFrames = sampleFrames_;
    analysis.duration = double(sampleFrames_) / sampleRate_;
    analysis.totalFrames = GetAnalysisFrameCount(sampleFrames_, sampleRate_);
    analysis.onsets = std::move(onsets_);
    return analysis;
}

void OnsetAnalyzer::OnPeak(const Peak& peak) {
    // Frame 120 with offset 0.25 at 100 spectra per second lies at 1.2025 s, before the fixed
    // shift is added.
    const double seconds =
        (double(peak.frame) + peak.offset) / spectrum_->GetFramesPerSecond() + peakToOnsetSeconds_;
    // The shift, if negative, could move an early peak before the start; the upper bound is the
    // audio pushed so far.
    const double time = std::clamp(seconds, 0.0, double(sampleFrames_) / sampleRate_);
    Onset onset;
    onset.time = time;
    onset.frame = GetAnalysisFrameAt(time, sampleRate_);
    onsets_.push_back(onset);
    // Grows in step with onsets_, as AssignStrengthAndRank pairs the two by index.
    salience_.push_back(peak.excess);
}

}  // namespace analysis

analysis::OnsetAnalysis analysis::AnalyzeClip(const engine::AudioClip& clip, const OnsetSettings& settings) {
    OnsetAnalyzer analyzer(clip.sampleRate, clip.channels, settings);
    // Chunks keep the mono buffer small; the result does not depend on the chunk size.
    const size_t chunk = size_t{8192} * static_cast<size_t>(std::max(1, clip.channels));
    std::span<const float> samples(clip.samples);
    // A chunk holds 8192 whole frames. Push drops a partial frame, so a chunk cut inside one would
    // lose samples and misalign the channels of the next.
    for (size_t start = 0; start < samples.size(); start += chunk) {
        analyzer.Push(samples.subspan(start, std::min(chunk, samples.size() - start)));
    }
    return analyzer.Finish();
}
