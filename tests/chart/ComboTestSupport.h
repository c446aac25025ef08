#pragma once
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "chart/RandomSource.h"
#include "chart/combo/ComboLibrary.h"

// A random source that returns scripted draws (clamped into the asked range; the lowest value once the
// script runs out) and records every range it was asked for.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int32_t> draws = {}) : draws_(std::move(draws)) {}

    int32_t Range(int32_t minInclusive, int32_t maxInclusive) override {
        asked.emplace_back(minInclusive, maxInclusive);
        int32_t value = minInclusive;
        if (!draws_.empty()) {
            value = draws_.front();
            draws_.pop_front();
        }
        return maxInclusive <= minInclusive ? minInclusive : std::clamp(value, minInclusive, maxInclusive);
    }

    std::vector<std::pair<int32_t, int32_t>> asked;

private:
    std::deque<int32_t> draws_;
};

// A wave with one node in `lane`.
inline Wave OneNode(int32_t lane, int32_t direction) {
    Wave wave{};
    wave[size_t(lane)] = direction;
    return wave;
}

// Files, for each length n from 1 to 10, one pattern at `level` whose every wave is a single node in
// lane 4 with direction value n, so a released wave tells which length was chosen.
inline void FileMarkedPatterns(ComboLibrary& library, SongLevel level) {
    for (int32_t n = 1; n <= 10; ++n) {
        library.AddNewCombo(level, false, std::vector<Wave>(size_t(n), OneNode(4, n)), kNoGiftWave);
    }
}
