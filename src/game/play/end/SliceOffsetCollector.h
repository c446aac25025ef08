#pragma once
#include "engine/scene/Component.h"
#include "play/end/CutOffsets.h"
#include "play/end/SliceHistogram.h"

#include <cstdint>

class AnalysisClock;

// Collects the play's judged cuts into a SliceHistogram for the result panel. Nodes raise their
// judgement while the frame that took the cut is still being heard, so the offset is the play's
// clock now minus the node index the event carries. Every judged node counts, including the several
// nodes of one wave. Subscribed while enabled; lives in the play scene.
class SliceOffsetCollector final : public engine::Component {
public:
    // The play's clock; none: the play scene's marker's clock at the moment of the cut.
    AnalysisClock* clock = nullptr;

    const SliceHistogram& GetHistogram() const { return histogram_; }
    // The same cuts in milliseconds, with the fraction of the heard position between frames.
    const CutOffsets& GetCutOffsets() const { return cutOffsets_; }
    void Clear() {
        histogram_.Clear();
        cutOffsets_.Clear();
    }

    void OnSliceJudged(const int32_t& index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SliceHistogram histogram_;
    CutOffsets cutOffsets_;
};
