/*
 * Measures the player's audio offset by having them tap along to a click track. Starting plays the
 * track and clears the taps, each tap records the track's position, and Update notices the end of
 * playback and calls Finish, which evaluates the taps and may store an offset for the current
 * audio output. `running_` ties these steps together: taps count only while it is set, and closing
 * the panel clears it, which abandons the run without a result.
 */
#include "core/screens/CalibrationUIPanel.h"

#include "core/TimingOffsets.h"
#include "core/screens/ClickTrack.h"
#include "core/screens/ScreenTexts.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "text/CaptionTable.h"

#include <cmath>

CalibrationUIPanel::CalibrationUIPanel() = default;
CalibrationUIPanel::~CalibrationUIPanel() = default;

// Both figures are rounded to whole milliseconds, so a spread of 12.6 is shown as 13.
std::string CalibrationUIPanel::GetResultLine(const calibration::Result& result) {
    const std::string spread =
        std::to_string(std::lround(result.spreadMs)) + " " + GetScreenText(ScreenText::MillisecondUnit);
    return FillCaption(GetScreenText(ScreenText::CalibrationResult),
                       {timing_offsets::FormatOffsetMs(result.GetOffsetMsRounded()), spread});
}

std::string CalibrationUIPanel::GetVerdictLine(const calibration::Result& result) {
    switch (result.verdict) {
        case calibration::Verdict::Stored:
            return GetScreenText(ScreenText::CalibrationStored);
        case calibration::Verdict::TooFewTaps:
            return FillCaption(GetScreenText(ScreenText::CalibrationTooFew),
                               {std::to_string(result.keptCount), std::to_string(calibration::kMinTaps)});
        case calibration::Verdict::TooUnsteady:
            return GetScreenText(ScreenText::CalibrationUneven);
    }
    // Reached only by a value outside the cases above.
    return "";
}

// Each opening starts afresh, with the instructions and the offset now stored for the current
// output. The key listener is paired with the removal in OnDisable, so Space counts only while the
// panel is enabled.
void CalibrationUIPanel::OnEnable() {
    engine::KeyInput::Get().pressed.AddListener(this, &CalibrationUIPanel::OnKey);
    running_ = false;
    taps_.clear();
    if (txtStatus)
        txtStatus->text = GetScreenText(ScreenText::CalibrationHowTo);
    if (txtResult)
        txtResult->text = FillCaption(
            GetScreenText(ScreenText::AudioOffsetNow),
            {timing_offsets::FormatOffsetMs(timing_offsets::GetAudioOffsetMs(engine::Audio::GetOutputName()))});
    if (txtStart)
        txtStart->text = GetScreenText(ScreenText::CalibrationStart);
}

void CalibrationUIPanel::OnDisable() {
    engine::KeyInput::Get().pressed.RemoveListener(this, &CalibrationUIPanel::OnKey);
    running_ = false;
    if (source_)
        source_->Stop();
}

void CalibrationUIPanel::OnClickStart() {
    // A press during a run is ignored, so it can't restart the track or lose the taps made so far.
    if (running_)
        return;
    // The source is made on the first start and reused by later runs.
    if (!source_)
        source_ = std::make_unique<engine::AudioSource>(engine::Audio::GetMixer());
    const int rate = engine::Audio::GetMixer().GetFormat().sampleRate;
    // Falls back to 44100 when the mixer reports no usable sample rate.
    source_->SetClip(MakeClickTrack(rate > 0 ? rate : 44100));
    source_->Play();
    taps_.clear();
    running_ = true;
    if (txtResult)
        txtResult->text = "";
}

// Taps are timed by the track's own playback position, not by a separate clock, so they can be
// compared directly with the clicks in it.
double CalibrationUIPanel::GetHeardSeconds() const {
    return source_ ? source_->GetPositionSeconds() : 0.0;
}

void CalibrationUIPanel::OnTap() {
    if (!running_ || !source_) {
        // A tap before the click track runs counts for nothing: say how to begin.
        if (txtStatus)
            txtStatus->text = GetScreenText(ScreenText::CalibrationBegin);
        return;
    }
    taps_.push_back(GetHeardSeconds());
}

void CalibrationUIPanel::OnKey(engine::Key key) {
    if (key == engine::Key::Space)
        OnTap();
}

void CalibrationUIPanel::Update() {
    if (!running_ || !source_)
        return;
    // Playback stopping is the only sign that the run is over. Finish clears `running_`, so the
    // next frame doesn't evaluate the same taps again.
    if (!source_->IsPlaying()) {
        Finish();
        return;
    }
    if (txtStatus)
        txtStatus->text = FillCaption(GetScreenText(ScreenText::CalibrationTaps),
                                      {std::to_string(taps_.size()), std::to_string(calibration::kBeatCount)});
}

void CalibrationUIPanel::Finish() {
    running_ = false;
    last_ = calibration::Calibrate(taps_);
    // An offset is written only if the result qualifies; otherwise the earlier one stays. The
    // stored value is the same rounded one that GetResultLine shows.
    if (last_->WouldStore())
        timing_offsets::SetAudioOffsetMs(engine::Audio::GetOutputName(), last_->GetOffsetMsRounded());
    if (txtStatus)
        txtStatus->text = GetResultLine(*last_);
    if (txtResult)
        txtResult->text = GetVerdictLine(*last_);
    if (txtStart)
        txtStart->text = GetScreenText(ScreenText::CalibrationTryAgain);
}
