#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace analysis {

// Triangular filters on a logarithmic frequency axis, `bandsPerOctave` per octave and tuned to
// A = 440 Hz, that sum FFT magnitude bins into bands. Where the FFT is too coarse for two centres to
// fall on different bins (low notes), duplicates are dropped, so low bands are one or two bins wide.
// Filters peak at 1 and are not area-normalised: a wide high band weighs more than a one-bin low band,
// as broadband attacks should.
class LogFilterbank {
public:
    LogFilterbank(int fftSize, int sampleRate, int bandsPerOctave, double minHz, double maxHz);

    size_t GetBandCount() const { return bands_.size(); }
    // Highest FFT bin any filter reads, plus one: magnitudes above it need not be computed.
    size_t GetBinsUsed() const { return binsUsed_; }

    // bands[b] = sum over bins of weight * magnitudes[bin]; magnitudes holds at least GetBinsUsed().
    void Apply(std::span<const float> magnitudes, std::span<float> bands) const;

private:
    struct Band {
        size_t firstBin = 0;
        size_t weightOffset = 0;  // into weights_
        size_t weightCount = 0;
    };
    std::vector<Band> bands_;
    std::vector<float> weights_;
    size_t binsUsed_ = 0;
};

}  // namespace analysis
