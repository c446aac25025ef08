/*
 * Builds triangular band filters over FFT bins and applies them to a magnitude spectrum. The
 * constructor picks rising centre bins, then makes a triangle around each inner one, storing all
 * weights in one array that the bands index by offset. Apply only reads these tables, so one
 * filterbank can serve many frames.
 */
#include "chart/analysis/LogFilterbank.h"

#include <algorithm>
#include <cmath>

namespace analysis {

LogFilterbank::LogFilterbank(int fftSize, int sampleRate, int bandsPerOctave, double minHz, double maxHz) {
    const double binHz = double(sampleRate) / fftSize;
    const size_t lastBin = static_cast<size_t>(fftSize / 2);
    maxHz = std::min(maxHz, sampleRate / 2.0);

    // Centre frequencies 440 * 2^(k / bandsPerOctave) within [minHz, maxHz], as FFT bins, unique.
    std::vector<size_t> bins;
    // Rounding up here and down below keeps the centres inside the limits: 12 bands per octave
    // from 30 Hz give ceil(-46.5) = -46, a centre of about 30.9 Hz.
    const int lowest = static_cast<int>(std::ceil(bandsPerOctave * std::log2(minHz / 440.0)));
    const int highest = static_cast<int>(std::floor(bandsPerOctave * std::log2(maxHz / 440.0)));
    for (int k = lowest; k <= highest; ++k) {
        const double hz = 440.0 * std::exp2(double(k) / bandsPerOctave);
        const size_t bin = std::min(lastBin, static_cast<size_t>(std::lround(hz / binHz)));
        // Bins never fall as k rises, so comparing with the last one finds every duplicate.
        if (bins.empty() || bin != bins.back())
            bins.push_back(bin);
    }

    // Each band rises from the previous centre to its own and falls to the next one.
    for (size_t i = 1; i + 1 < bins.size(); ++i) {
        // The first and last centres serve only as edges, so fewer than three distinct bins give
        // no bands.
        size_t start = bins[i - 1];
        size_t centre = bins[i];
        size_t stop = bins[i + 1];
        if (stop - start < 2) {
            // Neighbouring centres on adjacent bins: a one-bin band.
            start = centre;
            stop = centre + 1;
        }
        Band band;
        band.firstBin = start;
        band.weightOffset = weights_.size();
        for (size_t bin = start; bin < stop; ++bin) {
            float weight = 0.0f;
            if (bin < centre) {
                // Bins 10, 12 and 15 as start, centre and stop give weights 0, 0.5, 1, 0.67 and
                // 0.33 for bins 10 to 14; the stop bin itself is left out.
                weight = float(bin - start) / float(centre - start);
            } else {
                weight = 1.0f - float(bin - centre) / float(stop - centre);
            }
            weights_.push_back(weight);
        }
        // Leading zero weights cost time and add nothing.
        while (band.weightOffset < weights_.size() && weights_[band.weightOffset] == 0.0f) {
            // This band's weights are the last in the array, so erasing here leaves the offsets of
            // earlier bands valid. In the example above firstBin becomes 11 and four weights
            // remain.
            weights_.erase(weights_.begin() + static_cast<ptrdiff_t>(band.weightOffset));
            ++band.firstBin;
        }
        band.weightCount = weights_.size() - band.weightOffset;
        if (band.weightCount == 0)
            continue;
        binsUsed_ = std::max(binsUsed_, band.firstBin + band.weightCount);
        bands_.push_back(band);
    }
}

// The sizes are not checked: bands must have room for GetBandCount() values.
void LogFilterbank::Apply(std::span<const float> magnitudes, std::span<float> bands) const {
    for (size_t b = 0; b < bands_.size(); ++b) {
        const Band& band = bands_[b];
        const float* weight = weights_.data() + band.weightOffset;
        const float* magnitude = magnitudes.data() + band.firstBin;
        float sum = 0.0f;
        for (size_t i = 0; i < band.weightCount; ++i) sum += weight[i] * magnitude[i];
        bands[b] = sum;
    }
}

}  // namespace analysis
