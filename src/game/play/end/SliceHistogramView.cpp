/*
 * Turns a histogram of cut offsets into bar heights and a one-line verdict. Show scales the bins
 * against the largest through GetBarHeight, then takes the text from GetVerdict; neither helper
 * touches the component's state.
 */
#include "play/end/SliceHistogramView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/hud/PlayCaptions.h"

#include <algorithm>

namespace {
constexpr float kSliverHeight = 3.0f;  // canvas units: a bin with cuts never vanishes
}

float SliceHistogramView::GetBarHeight(int32_t count, int32_t largest, float maxHeight) {
    if (count <= 0 || largest <= 0)
        return 0.0f;
    // With a largest bin of 40 and a height of 100, 10 cuts give 25, while 1 cut gives 2.5 and is
    // raised to 3.
    return std::max(kSliverHeight, maxHeight * static_cast<float>(count) / static_cast<float>(largest));
}

std::string SliceHistogramView::GetVerdict(const SliceHistogram& histogram) {
    // Tested first, because with no cuts both sides are 0 and the result would read as centred.
    if (histogram.GetTotal() == 0)
        return GetPlayCaption(PlayCaption::NoCuts);
    // For example, 7 early against 3 late is a lean, since 7 is above 6; 6 against 3 is not, and 2
    // against 0 falls short of the minimum of 3.
    const int32_t early = histogram.GetEarlyCount();
    const int32_t late = histogram.GetLateCount();
    // A lean counts once it is clearly more than the other side and more than a stray cut or two.
    if (early > 2 * late && early >= 3)
        return GetPlayCaption(PlayCaption::CutEarly);
    if (late > 2 * early && late >= 3)
        return GetPlayCaption(PlayCaption::CutLate);
    return GetPlayCaption(PlayCaption::TimingCentred);
}

void SliceHistogramView::Show(const SliceHistogram& histogram) {
    const int32_t largest = histogram.GetLargestCount();
    for (size_t i = 0; i < bars.size(); ++i) {
        // A missing bar is skipped without shifting the others, because the offset comes from the
        // index.
        engine::ui::RectTransform* rect = bars[i] ? bars[i]->GetRectTransform() : nullptr;
        if (!rect)
            continue;
        const int32_t count = histogram.GetCount(SliceHistogram::kMinOffset + static_cast<int32_t>(i));
        rect->layout.sizeDelta.y = GetBarHeight(count, largest, maxBarHeight);
    }
    if (txtVerdict)
        txtVerdict->text = GetVerdict(histogram);
}
