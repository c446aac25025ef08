/*
 * Turns tap times into one audio offset. Each tap becomes an error in milliseconds from its
 * nearest beat, a first median discards strays, and a second median over the rest gives the
 * offset. The median deviation and the number of kept taps then decide the verdict.
 */
#include "core/Calibration.h"

#include "play/end/CutOffsets.h"

#include <algorithm>
#include <cmath>

namespace calibration {

std::vector<double> GetBeatSeconds() {
    std::vector<double> beats;
    for (int32_t i = 0; i < kBeatCount; ++i) beats.push_back(kFirstBeatSeconds + i * kBeatSeconds);
    return beats;
}

double GetTrackSeconds() {
    // 1.2 + 24 × 0.6 = 15.6 seconds; the last click is at 15.0.
    return kFirstBeatSeconds + kBeatCount * kBeatSeconds;
}

int32_t Result::GetOffsetMsRounded() const {
    return static_cast<int32_t>(std::lround(offsetMs));
}

Result Calibrate(std::span<const double> tapSeconds) {
    Result result;
    result.tapCount = static_cast<int32_t>(tapSeconds.size());
    std::vector<double> errors;
    for (double tap : tapSeconds) {
        // A non-finite tap still counts in tapCount but yields no error.
        if (!std::isfinite(tap))
            continue;
        // The clamp ties taps outside the track to its first or last beat: 0.3 s rounds to beat
        // −2, becomes beat 0 and gives −900 ms.
        const double beat = std::clamp(std::round((tap - kFirstBeatSeconds) / kBeatSeconds), 0.0,
                                       double(kBeatCount - 1));
        errors.push_back((tap - (kFirstBeatSeconds + beat * kBeatSeconds)) * 1000.0);
    }
    const std::optional<double> first = MedianOf(errors);
    if (!first)
        return result;
    std::vector<double> kept;
    for (double error : errors)
        if (std::fabs(error - *first) <= kOutlierMs)
            kept.push_back(error);
    result.keptCount = static_cast<int32_t>(kept.size());
    result.offsetMs = MedianOf(kept).value_or(0.0);
    std::vector<double> deviations;
    for (double error : kept) deviations.push_back(std::fabs(error - result.offsetMs));
    result.spreadMs = MedianOf(deviations).value_or(0.0);
    // The count is tested first, so a short, unsteady try reports too few taps.
    if (result.keptCount < kMinTaps)
        result.verdict = Verdict::TooFewTaps;
    else if (result.spreadMs > kMaxSpreadMs)
        result.verdict = Verdict::TooUnsteady;
    else
        result.verdict = Verdict::Stored;
    return result;
}

std::string_view GetName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Stored:
            return "Stored";
        case Verdict::TooFewTaps:
            return "Too few taps";
        case Verdict::TooUnsteady:
            return "Too unsteady";
    }
    return "";
}

}  // namespace calibration
