/*
 * Shows the play's median cut offset and lets the player add it to the current output's audio
 * offset. OnEnable clears applied_ and calls Show, which reads the collector; OnClickApply stores
 * the new offset, sets applied_ and calls Show again to hide the button.
 */
#include "play/end/CutTimingView.h"

#include "core/TimingOffsets.h"
#include "core/screens/ScreenTexts.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/end/SliceOffsetCollector.h"
#include "play/hud/PlayCaptions.h"
#include "text/CaptionTable.h"

#include <cmath>
#include <cstdio>

std::string CutTimingView::GetMedianLine(const CutOffsets& offsets) {
    const std::optional<double> median = offsets.GetMedianMs();
    if (!median)
        return {};
    char line[96];
    // The plus flag writes the sign of positive values too: 30.24 gives "+30.2 ", with the space
    // before the unit.
    std::snprintf(line, sizeof line, "%+.1f ", *median);
    return FillCaption(GetPlayCaption(PlayCaption::MedianCuts),
                       {line + GetScreenText(ScreenText::MillisecondUnit), std::to_string(offsets.GetCount())});
}

std::string CutTimingView::GetAppliedLine(int32_t audioOffsetMs) {
    return FillCaption(GetScreenText(ScreenText::AudioOffsetNow), {timing_offsets::FormatOffsetMs(audioOffsetMs)});
}

void CutTimingView::OnEnable() {
    applied_ = false;
    Show();
}

void CutTimingView::Show() {
    if (!collector)
        return;
    const CutOffsets& offsets = collector->GetCutOffsets();
    if (txtMedian)
        txtMedian->text = GetMedianLine(offsets);
    if (btnApply)
        btnApply->GetGameObject().SetActive(!applied_ && offsets.CanApply());
}

void CutTimingView::OnClickApply() {
    if (!collector || applied_)
        return;
    const CutOffsets& offsets = collector->GetCutOffsets();
    const std::optional<double> median = offsets.GetMedianMs();
    if (!offsets.CanApply() || !median)
        return;
    const std::string& output = engine::Audio::GetOutputName();
    // The median is added to the stored offset, not put in its place: 10 with a median of 30.2
    // becomes 40.
    timing_offsets::SetAudioOffsetMs(
        output, timing_offsets::GetAudioOffsetMs(output) + static_cast<int32_t>(std::lround(*median)));
    applied_ = true;
    Show();
    // Show has just written the median line again, so this text must come after it.
    if (txtMedian)
        txtMedian->text = GetAppliedLine(timing_offsets::GetAudioOffsetMs(output));
}
