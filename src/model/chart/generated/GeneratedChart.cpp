#include "chart/generated/GeneratedChart.h"

std::optional<ChartWave> GeneratedChart::OfferOnset(int32_t index, int32_t spaceNode, SongLevel level,
                                                    ComboLibrary& combos, RandomSource& random) {
    if (!TakeOnset(index, spaceNode)) {
        return std::nullopt;
    }
    if (!combos.HaveNextWaveLane()) {
        combos.SetMyComboStack(level, random.Range(1, kMaxGeneratedLength), StatusCombo::Fast, false);
    }
    ChartWave wave;
    wave.index = index;
    bool isGift = false;  // a generated wave never carries a gift
    wave.nodes = combos.GetWaveLane(isGift);
    return wave;
}

bool GeneratedChart::TakeOnset(int32_t index, int32_t spaceNode) {
    // 64-bit: an index near the 32-bit limit minus a spacing must not wrap.
    if (int64_t(index) - int64_t(spaceNode) < int64_t(lastIndexNode)) {
        return false;
    }
    lastIndexNode = index;
    return true;
}
