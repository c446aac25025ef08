/*
 * Plays the opponent's nodes by asking the plan for a miss first and drawing Perfect or Great only
 * for a hit, keeping combo, counts and score in step.
 */
#include "versus/OpponentPlay.h"

#include "versus/MatchRandom.h"

#include <algorithm>

OpponentPlay::Judgement OpponentPlay::OnSliceNode(int32_t index) {
    if (index == lastNodeID)
        return OnSliceUpdate(false);
    lastNodeID = index;
    return OnSliceUpdate(true);
}

OpponentPlay::Judgement OpponentPlay::OnSliceUpdate(bool isComboUp) {
    // Called once per node, as it advances the plan's own node count.
    if (plan_.IsMiss(comboCount)) {
        // Must precede the reset, which would lose the run's length.
        maxComboCount = std::max(maxComboCount, comboCount);
        ++missCount;
        comboCount = 0;
        return Judgement::Miss;
    }
    if (isComboUp)
        ++comboCount;
    if (versus::RangeInt(*random_, 0, 100) < plan_.PerfectPercent()) {
        enemyPoint.NewCombo(comboCount, true);
        ++perfectCount;
        return Judgement::Perfect;
    }
    ++greatCount;
    enemyPoint.NewCombo(comboCount, false);
    return Judgement::Great;
}

// A run that reaches the end meets no miss to record it.
void OpponentPlay::OnEndSong() {
    maxComboCount = std::max(maxComboCount, comboCount);
}
