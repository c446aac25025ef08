#include "chart/analysis/OnsetRanking.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <vector>

namespace analysis {
namespace {

constexpr int kTopRank = 10;
static_assert(std::size(kRankRadiusSeconds) == kTopRank + 1);

// True when onset a is stronger than onset b.
bool Stronger(std::span<const float> salience, size_t a, size_t b) {
    return salience[a] > salience[b] || (salience[a] == salience[b] && a < b);
}

// For each onset, the distance in seconds to the nearest stronger onset (infinite for the strongest).
// Two monotonic-stack sweeps: the stack keeps the candidates that are stronger than all after them.
std::vector<double> RadiusOfRule(std::span<const Onset> onsets, std::span<const float> salience) {
    const size_t count = onsets.size();
    std::vector<double> radius(count, std::numeric_limits<double>::infinity());
    std::vector<size_t> stack;
    for (size_t i = 0; i < count; ++i) {
        while (!stack.empty() && !Stronger(salience, stack.back(), i)) stack.pop_back();
        if (!stack.empty())
            radius[i] = onsets[i].time - onsets[stack.back()].time;
        stack.push_back(i);
    }
    stack.clear();
    for (size_t i = count; i-- > 0;) {
        while (!stack.empty() && !Stronger(salience, stack.back(), i)) stack.pop_back();
        if (!stack.empty())
            radius[i] = std::min(radius[i], onsets[stack.back()].time - onsets[i].time);
        stack.push_back(i);
    }
    return radius;
}

}  // namespace

void AssignStrengthAndRank(std::span<Onset> onsets, std::span<const float> salience) {
    const size_t count = onsets.size();
    if (count == 0)
        return;

    // Strength: ten times the share of the song's onsets that are weaker.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Stronger(salience, b, a); });
    for (size_t place = 0; place < count; ++place) {
        onsets[order[place]].strength = static_cast<float>(10.0 * double(place) / double(count));
    }

    // Rank: the widest span of the ladder that the onset rules.
    const std::vector<double> radius = RadiusOfRule(onsets, salience);
    for (size_t i = 0; i < count; ++i) {
        int rank = 0;
        while (rank < kTopRank && radius[i] >= kRankRadiusSeconds[rank + 1]) ++rank;
        onsets[i].rank = rank;
    }
}

}  // namespace analysis
