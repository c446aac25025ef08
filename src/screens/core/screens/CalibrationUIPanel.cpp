#include "core/screens/CalibrationUIPanel.h"

#include "core/TimingOffsets.h"
#include "core/screens/ClickTrack.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kIdleText = "Tap the pad on every click";
}

CalibrationUIPanel::CalibrationUIPanel() = default;
CalibrationUIPanel::~CalibrationUIPanel() = default;

std::string CalibrationUIPanel::GetResultLine(const calibration::Result& result) {
    char line[96];
    std::snprintf(line, sizeof line, "Offset %+.0f ms \xC2\xB7 spread %.0f ms", result.offsetMs, result.spreadMs);
    return line;
}

std::string CalibrationUIPanel::GetVerdictLine(const calibration::Result& result) {
    switch (result.verdict) {
        case calibration::Verdict::Stored:
            return "Stored as this output's audio offset";
        case calibration::Verdict::TooFewTaps:
            return "Only " + std::to_string(result.keptCount) + " taps counted (" +
                   std::to_string(calibration::kMinTaps) + " needed): try again";
        case calibration::Verdict::TooUnsteady:
            return "Taps too uneven to store: try again";
    }
    return "";
}

void CalibrationUIPanel::OnEnable() {
    running_ = false;
    taps_.clear();
    if (txtStatus)
        txtStatus->text = kIdleText;
    if (txtResult)
        txtResult->text = "Audio offset now " +
                          timing_offsets::FormatOffsetMs(timing_offsets::GetAudioOffsetMs(engine::Audio::GetOutputName()));
    if (txtStart)
        txtStart->text = "Start";
}

void CalibrationUIPanel::OnDisable() {
    running_ = false;
    if (source_)
        source_->Stop();
}

void CalibrationUIPanel::OnClickStart() {
    if (running_)
        return;
    if (!source_)
        source_ = std::make_unique<engine::AudioSource>(engine::Audio::GetMixer());
    const int rate = engine::Audio::GetMixer().GetFormat().sampleRate;
    source_->SetClip(MakeClickTrack(rate > 0 ? rate : 44100));
    source_->Play();
    taps_.clear();
    running_ = true;
    if (txtResult)
        txtResult->text = "";
}

double CalibrationUIPanel::GetHeardSeconds() const {
    return source_ ? source_->GetPositionSeconds() : 0.0;
}

void CalibrationUIPanel::OnTap() {
    if (!running_ || !source_) {
        // A tap before the click track runs counts for nothing: say how to begin.
        if (txtStatus)
            txtStatus->text = "Press Start, then tap the pad on every click";
        return;
    }
    taps_.push_back(GetHeardSeconds());
}

void CalibrationUIPanel::Update() {
    if (!running_ || !source_)
        return;
    if (!source_->IsPlaying()) {
        Finish();
        return;
    }
    if (txtStatus)
        txtStatus->text = "Taps " + std::to_string(taps_.size()) + " of " + std::to_string(calibration::kBeatCount);
}

void CalibrationUIPanel::Finish() {
    running_ = false;
    last_ = calibration::Calibrate(taps_);
    if (last_->WouldStore())
        timing_offsets::SetAudioOffsetMs(engine::Audio::GetOutputName(), last_->GetOffsetMsRounded());
    if (txtStatus)
        txtStatus->text = GetResultLine(*last_);
    if (txtResult)
        txtResult->text = GetVerdictLine(*last_);
    if (txtStart)
        txtStart->text = "Try again";
}
