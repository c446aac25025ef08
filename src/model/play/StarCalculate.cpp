#include "play/StarCalculate.h"

namespace {

// The product is rounded to a float on purpose (the assignment drops any wider precision): from about
// 135 000 nodes on it differs from the exact fraction, and the thresholds are defined by the float.
int32_t Threshold(float percent, int32_t nodeCount) {
    const float product = percent * static_cast<float>(nodeCount);
    return static_cast<int32_t>(product);
}

}  // namespace

int32_t StarCalculate::GetStarCount() const {
    if (nodeCount <= 0)
        return 0;
    if (slideNodeCount >= Threshold(threeStarPercent, nodeCount))
        return 3;
    if (slideNodeCount >= Threshold(twoStarPercent, nodeCount))
        return 2;
    if (slideNodeCount >= Threshold(oneStarPercent, nodeCount))
        return 1;
    return 0;
}
