#pragma once
#include "engine/scene/Component.h"
#include "play/end/SliceHistogram.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Draws a SliceHistogram as a row of bars, one per offset from SliceHistogram::kMinOffset (left,
// early) to kMaxOffset (right, late); each bar's height is its share of the tallest, at least a
// sliver where a bin has cuts. The scene makes the bars (bottom-pivoted) and the Perfect band mark.
class SliceHistogramView final : public engine::Component {
public:
    std::vector<engine::ui::Image*> bars;  // SliceHistogram::kBinCount of them, in offset order
    float maxBarHeight = 100.0f;           // canvas units
    engine::ui::Text* txtVerdict = nullptr;

    void Show(const SliceHistogram& histogram);

    // Height of a bar of `count` cuts when the tallest has `largest`.
    static float GetBarHeight(int32_t count, int32_t largest, float maxHeight);
    // One line on whether the player tends to cut early or late.
    static std::string GetVerdict(const SliceHistogram& histogram);
};
