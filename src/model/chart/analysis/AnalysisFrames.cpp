/*
 * Converts sample counts and times into analysis frame numbers, limited to 0 and the int32_t
 * maximum.
 */
#include "chart/analysis/AnalysisFrames.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace analysis {

int GetAnalysisFrameSize(int /*sampleRate*/) { return kReferenceFrameSize; }

int32_t GetAnalysisFrameCount(int64_t sampleFrames, int sampleRate) {
    if (sampleFrames <= 0)
        return 0;
    const int64_t size = GetAnalysisFrameSize(sampleRate);
    // Rounds up: 1470 samples give 1 frame, 1471 give 2.
    const int64_t count = (sampleFrames + size - 1) / size;
    return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

int32_t GetAnalysisFrameAt(double seconds, int sampleRate) {
    // Written as a negated test so that NaN also gives 0.
    if (!(seconds > 0.0))
        return 0;
    const double frame = std::floor(seconds * sampleRate / GetAnalysisFrameSize(sampleRate));
    // Capped while still a double, since casting an out-of-range value is undefined.
    return static_cast<int32_t>(std::min<double>(frame, std::numeric_limits<int32_t>::max()));
}

}  // namespace analysis
