#pragma once
#include "play/PointCalculate.h"
#include "versus/EnemyAI.h"

#include <cstdint>
#include <utility>

// The opponent's side of a match as it plays node by node: its plan, its own score calculator (a
// bot's, which raises no score events) and its counts. Nodes of one wave share an index: the first
// raises the combo, the others are judged at the unchanged combo.
class OpponentPlay {
public:
    enum class Judgement { Miss, Perfect, Great };

    // `random` (whose Perfect draws these are) must outlive the play.
    OpponentPlay(EnemyAI plan, RandomSource& random) : plan_(std::move(plan)), random_(&random) {}

    // A node whose active time has begun, by its index; the first node of an index raises the combo.
    Judgement OnSliceNode(int32_t index);
    // The song is over: a run still going counts as the longest when it is.
    void OnEndSong();

    const EnemyAI& GetPlan() const { return plan_; }
    int32_t GetPoint() const { return enemyPoint.GetPoint(); }

    int32_t comboCount = 0;
    int32_t missCount = 0;
    int32_t greatCount = 0;
    int32_t perfectCount = 0;
    int32_t maxComboCount = 0;
    int32_t lastNodeID = 0;

private:
    Judgement OnSliceUpdate(bool isComboUp);

    EnemyAI plan_;
    RandomSource* random_;
    PointCalculate enemyPoint{true};
};
