#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "chart/analysis/LogFilterbank.h"
#include "chart/analysis/OnsetSettings.h"

namespace analysis {

class ParallelRanges;

// Short-time spectra of a mono signal on a fine hop (about 100 per second), summed into logarithmic
// bands and log-compressed: log10(1 + magnitudeScale * band). Frame n is centred on sample
// n * hop (the signal is taken as silent before its start), so a frame's time is n * hop / rate.
// Samples arrive in chunks of any size; memory stays at about one window plus the chunk. With
// settings.spectrumThreads above 1 the frames of each chunk are shared out among that many threads;
// the frames and their order are the same either way. One caller thread at a time.
class LogBandSpectrum {
public:
    using FrameSink = std::function<void(std::span<const float> logBands)>;

    LogBandSpectrum(int sampleRate, const OnsetSettings& settings);
    ~LogBandSpectrum();
    LogBandSpectrum(const LogBandSpectrum&) = delete;
    LogBandSpectrum& operator=(const LogBandSpectrum&) = delete;

    int GetHopSize() const { return hop_; }
    int GetWindowSize() const { return windowSize_; }
    double GetFramesPerSecond() const { return double(sampleRate_) / hop_; }
    size_t GetBandCount() const { return filterbank_.GetBandCount(); }

    // Appends samples and hands every frame they complete to `sink`, in order.
    void Push(std::span<const float> mono, const FrameSink& sink);
    // Ends the signal. Frames whose window would reach past the last sample are dropped rather than
    // padded with silence (see the .cpp). Push must not be called afterwards.
    void Finish(const FrameSink& sink);

private:
    struct Scratch;  // one thread's FFT state and buffers
    void ComputeFrame(Scratch& scratch, const float* samples, float* bands) const;
    void EmitReadyFrames(const FrameSink& sink);

    int sampleRate_;
    float magnitudeScale_;
    int hop_;
    int windowSize_;
    LogFilterbank filterbank_;
    std::vector<float> window_;   // Hann
    std::vector<float> pending_;  // samples not yet fully consumed; pending_[0] is sample pendingStart_
    int64_t pendingStart_ = 0;
    int64_t nextFrame_ = 0;
    std::vector<float> batch_;                       // log bands of the frames of one push, row after row
    std::vector<std::unique_ptr<Scratch>> scratch_;  // one per thread
    std::unique_ptr<ParallelRanges> helpers_;
};

}  // namespace analysis
