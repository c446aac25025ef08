#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class CutOffsets;
class SliceOffsetCollector;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The result panel's line under the timing histogram: the play's median cut offset in milliseconds
// and, once the play has enough cuts to go by, a button that adds it to the audio offset of the
// output now playing (so the next play hears its nodes where this player cuts them). Shown afresh
// each time it is enabled; the button works once per showing.
class CutTimingView final : public engine::Component {
public:
    SliceOffsetCollector* collector = nullptr;
    engine::ui::Text* txtMedian = nullptr;
    engine::ui::Button* btnApply = nullptr;

    void OnClickApply();

    // "Median +30.2 ms · 42 cuts"; empty without any cut (the histogram above already says so).
    static std::string GetMedianLine(const CutOffsets& offsets);
    // The line once applied: "Audio offset now +30 ms".
    static std::string GetAppliedLine(int32_t audioOffsetMs);

protected:
    void OnEnable() override;

private:
    void Show();
    bool applied_ = false;
};
