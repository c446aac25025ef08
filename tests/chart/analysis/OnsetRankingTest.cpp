#include "chart/analysis/OnsetRanking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "chart/analysis/AnalysisFrames.h"

namespace {

using analysis::AssignStrengthAndRank;
using analysis::kRankRadiusSeconds;
using analysis::Onset;

std::vector<Onset> At(const std::vector<double>& times) {
    std::vector<Onset> onsets;
    for (double t : times) onsets.push_back({analysis::GetAnalysisFrameAt(t, 44100), t, 0.0f, 0});
    return onsets;
}

TEST(OnsetRanking, StrengthIsTheShareOfWeakerOnsetsInTenths) {
    std::vector<Onset> onsets = At({0.0, 1.0, 2.0, 3.0, 4.0});
    const std::vector<float> salience = {3.0f, 1.0f, 2.0f, 5.0f, 2.0f};  // a tie: the earlier is stronger
    AssignStrengthAndRank(onsets, salience);
    std::vector<float> strengths;
    for (const Onset& o : onsets) strengths.push_back(o.strength);
    EXPECT_EQ(strengths, (std::vector<float>{6.0f, 0.0f, 4.0f, 8.0f, 2.0f}));
}

TEST(OnsetRanking, RankIsTheWidestSpanTheOnsetRules) {
    // A strong beat every half second, weaker notes between.
    std::vector<Onset> onsets = At({0.0, 0.1, 0.25, 0.5, 0.6, 0.75, 1.0});
    const std::vector<float> salience = {9.0f, 1.0f, 2.0f, 5.0f, 1.5f, 2.5f, 8.0f};
    AssignStrengthAndRank(onsets, salience);
    std::vector<int> ranks;
    for (const Onset& o : onsets) ranks.push_back(o.rank);
    // 0.0: strongest of all -> 10. 0.1: stronger at 0.0 s, 0.1 s away -> 3 (0.09 s <= 0.1 < 0.125 s).
    // 0.25: nearest stronger 0.25 s away -> 4. 0.5: nearest stronger (1.0) 0.5 s away -> 5.
    // 1.0: only 0.0 s is stronger, 1 s away -> 7.
    EXPECT_EQ(ranks, (std::vector<int>{10, 3, 4, 5, 3, 4, 7}));
}

// Whatever the saliences: onsets of rank k or more are at least kRankRadiusSeconds[k] apart (so a
// rank threshold caps density), and an onset's rank is the highest for which that holds.
TEST(OnsetRanking, OnsetsOfAtLeastRankKAreKRadiusApartAndRanksAreMaximal) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> gap(0.03, 0.3);
    std::uniform_real_distribution<float> level(0.0f, 10.0f);
    std::vector<double> times;
    std::vector<float> salience;
    for (double t = 0.0; t < 60.0; t += gap(random)) {
        times.push_back(t);
        salience.push_back(level(random));
    }
    std::vector<Onset> onsets = At(times);
    AssignStrengthAndRank(onsets, salience);

    for (size_t i = 0; i < onsets.size(); ++i) {
        double nearestStronger = INFINITY;
        for (size_t j = 0; j < onsets.size(); ++j) {
            const bool stronger = salience[j] > salience[i] || (salience[j] == salience[i] && j < i);
            if (stronger)
                nearestStronger = std::min(nearestStronger, std::abs(times[j] - times[i]));
        }
        const int rank = onsets[i].rank;
        ASSERT_GE(nearestStronger, kRankRadiusSeconds[rank]) << i;
        if (rank < 10) {
            ASSERT_LT(nearestStronger, kRankRadiusSeconds[rank + 1]) << i;
        }
    }
}

}  // namespace
