#include "chart/analysis/LogBandSpectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/analysis/ParallelRanges.h"

namespace analysis {
namespace {

int WindowSizeFor(int sampleRate, double seconds) {
    const double exponent = std::round(std::log2(sampleRate * seconds));
    return 1 << std::clamp(static_cast<int>(exponent), 8, 15);
}

}  // namespace

struct LogBandSpectrum::Scratch {
    kiss_fftr_cfg config = nullptr;  // kissfft keeps scratch space in its config: one per thread
    std::vector<float> frame;
    std::vector<kiss_fft_cpx> spectrum;
    std::vector<float> magnitudes;

    Scratch(int windowSize, size_t binsUsed)
        : config(kiss_fftr_alloc(windowSize, 0, nullptr, nullptr)),
          frame(static_cast<size_t>(windowSize)),
          spectrum(static_cast<size_t>(windowSize / 2 + 1)),
          magnitudes(binsUsed) {}
    ~Scratch() { kiss_fftr_free(config); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

LogBandSpectrum::LogBandSpectrum(int sampleRate, const OnsetSettings& settings)
    : sampleRate_(sampleRate),
      magnitudeScale_(settings.magnitudeScale),
      hop_(std::max(1, static_cast<int>(std::lround(sampleRate * settings.hopSeconds)))),
      windowSize_(WindowSizeFor(sampleRate, settings.windowSeconds)),
      // Bands stop short of the Nyquist frequency, where a decimated signal's filter has already cut.
      filterbank_(windowSize_, sampleRate, settings.bandsPerOctave, settings.minHz,
                  std::min(settings.maxHz, 0.45 * sampleRate)) {
    window_.resize(static_cast<size_t>(windowSize_));
    for (int i = 0; i < windowSize_; ++i) {
        window_[static_cast<size_t>(i)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / windowSize_));
    }
    // Frame 0 is centred on sample 0: the half window before it is silence.
    pendingStart_ = -windowSize_ / 2;
    pending_.assign(static_cast<size_t>(windowSize_ / 2), 0.0f);
    const int threads = std::max(1, settings.spectrumThreads);
    for (int i = 0; i < threads; ++i) {
        scratch_.push_back(std::make_unique<Scratch>(windowSize_, filterbank_.GetBinsUsed()));
    }
    if (threads > 1)
        helpers_ = std::make_unique<ParallelRanges>(static_cast<size_t>(threads - 1));
}

LogBandSpectrum::~LogBandSpectrum() = default;

void LogBandSpectrum::Push(std::span<const float> mono, const FrameSink& sink) {
    pending_.insert(pending_.end(), mono.begin(), mono.end());
    EmitReadyFrames(sink);
}

void LogBandSpectrum::Finish(const FrameSink& sink) {
    // Frames that would reach past the last sample are not made: padding them with silence would turn
    // the end of the file into a cut, and a cut into a burst of new high frequencies, i.e. an onset
    // that no one hears. An onset in the last half window cannot be played anyway.
    EmitReadyFrames(sink);
}

void LogBandSpectrum::ComputeFrame(Scratch& scratch, const float* samples, float* bands) const {
    for (size_t i = 0; i < scratch.frame.size(); ++i) scratch.frame[i] = samples[i] * window_[i];
    kiss_fftr(scratch.config, scratch.frame.data(), scratch.spectrum.data());
    for (size_t bin = 0; bin < scratch.magnitudes.size(); ++bin) {
        const kiss_fft_cpx c = scratch.spectrum[bin];
        scratch.magnitudes[bin] = std::sqrt(c.r * c.r + c.i * c.i);
    }
    const std::span<float> out(bands, filterbank_.GetBandCount());
    filterbank_.Apply(scratch.magnitudes, out);
    for (float& band : out) band = std::log10(1.0f + magnitudeScale_ * band);
}

void LogBandSpectrum::EmitReadyFrames(const FrameSink& sink) {
    const int64_t half = windowSize_ / 2;
    // Frame n needs samples [n * hop - half, n * hop + half).
    const int64_t available = pendingStart_ + static_cast<int64_t>(pending_.size());
    const int64_t lastReady = (available - half) / hop_;  // frames up to here fit (when non-negative)
    if (available - half < 0 || lastReady < nextFrame_)
        return;
    const auto count = static_cast<size_t>(lastReady - nextFrame_ + 1);
    const size_t bandCount = filterbank_.GetBandCount();
    batch_.resize(count * bandCount);

    auto compute = [&](size_t part, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const int64_t first = (nextFrame_ + static_cast<int64_t>(i)) * hop_ - half;
            ComputeFrame(*scratch_[part], pending_.data() + (first - pendingStart_),
                         batch_.data() + i * bandCount);
        }
    };
    if (helpers_) {
        helpers_->Run(count, compute);
    } else {
        compute(0, 0, count);
    }
    for (size_t i = 0; i < count; ++i) sink(std::span<const float>(batch_).subspan(i * bandCount, bandCount));
    nextFrame_ += static_cast<int64_t>(count);

    // Drop what no later frame reads, in one move per push rather than one per frame.
    const auto consumed = static_cast<size_t>(std::clamp<int64_t>(nextFrame_ * hop_ - half - pendingStart_, 0,
                                                                  static_cast<int64_t>(pending_.size())));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(consumed));
    pendingStart_ += static_cast<int64_t>(consumed);
}

}  // namespace analysis
