/*
 * Finds the median by partial selection instead of a full sort, on a copy, so the recorded order
 * stays.
 */
#include "play/end/CutOffsets.h"

#include <algorithm>

std::optional<double> MedianOf(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    // nth_element leaves nothing larger before the middle, so that part's maximum is the lower
    // neighbour: 1, 3, 5, 9 gives 3 and 5, hence 4.
    const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2.0;
}

std::optional<double> CutOffsets::GetMedianMs() const {
    return MedianOf(offsets_);
}
