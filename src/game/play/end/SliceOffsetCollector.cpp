#include "play/end/SliceOffsetCollector.h"

#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"

void SliceOffsetCollector::OnEnable() {
    GameEventManager::PlayerSlicePerfectEvent.AddListener(this, &SliceOffsetCollector::OnSliceJudged);
    GameEventManager::PlayerSliceGreatEvent.AddListener(this, &SliceOffsetCollector::OnSliceJudged);
}

void SliceOffsetCollector::OnDisable() {
    GameEventManager::PlayerSlicePerfectEvent.RemoveListener(this, &SliceOffsetCollector::OnSliceJudged);
    GameEventManager::PlayerSliceGreatEvent.RemoveListener(this, &SliceOffsetCollector::OnSliceJudged);
}

void SliceOffsetCollector::OnSliceJudged(const int32_t& index) {
    AnalysisClock* source = clock;
    if (!source)
        if (IngameManager* playfield = IngameManager::GetInstance())
            source = playfield->GetAnalysisClock();
    if (!source || !source->GetLifetime().IsAlive())
        return;  // no clock: the offset is unknown, so the cut is left out rather than guessed
    histogram_.Add(source->GetCurrentFrame() - index);
    // A node's moment is the start of its frame, where the frame's timing report begins.
    cutOffsets_.Add((source->GetExactFrame() - index) * source->GetFrameMilliseconds());
}
