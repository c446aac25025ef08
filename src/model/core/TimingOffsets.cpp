/*
 * Keeps per-output timing offsets and a calibration flag in PlayerPrefs. A key is a fixed prefix
 * with the output's name joined on; the getters and setters build it and go through Read and
 * Write, which share one clamp.
 */
#include "core/TimingOffsets.h"

#include "core/PrefsKey.h"
#include "core/screens/ScreenTexts.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace timing_offsets {
namespace {

std::string KeyOf(std::string_view prefix, std::string_view output) {
    return std::string(prefix) + std::string(output);
}

int32_t Clamp(int32_t ms) {
    return std::clamp(ms, -kLimitMs, kLimitMs);
}

int32_t Read(const std::string& key) {
    // Clamping here as well covers a stored value that did not come through Write: 1500 reads back
    // as 1000.
    return Clamp(engine::PlayerPrefs::GetInt(key, 0));
}

void Write(const std::string& key, int32_t ms) {
    engine::PlayerPrefs::SetInt(key, Clamp(ms));
    // Each change is saved at once, with no later flush needed from the caller.
    engine::PlayerPrefs::Save();
}

}  // namespace

std::string AudioOffsetKey(std::string_view output) {
    return KeyOf(StoredKey::AUDIO_OFFSET_MS, output);
}

std::string VisualOffsetKey(std::string_view output) {
    return KeyOf(StoredKey::VISUAL_OFFSET_MS, output);
}

std::string CalibrationOfferedKey(std::string_view output) {
    return KeyOf(StoredKey::CALIBRATION_OFFERED, output);
}

int32_t GetAudioOffsetMs(std::string_view output) {
    return Read(AudioOffsetKey(output));
}

int32_t GetVisualOffsetMs(std::string_view output) {
    return Read(VisualOffsetKey(output));
}

void SetAudioOffsetMs(std::string_view output, int32_t ms) {
    Write(AudioOffsetKey(output), ms);
}

void SetVisualOffsetMs(std::string_view output, int32_t ms) {
    Write(VisualOffsetKey(output), ms);
}

bool TakeCalibrationOffer(std::string_view output) {
    const std::string key = CalibrationOfferedKey(output);
    if (engine::PlayerPrefs::GetInt(key, 0) != 0)
        return false;
    // The mark is stored before the caller learns the answer, so an offer that is dismissed still
    // counts as made.
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
    return true;
}

std::string FormatOffsetMs(int32_t ms) {
    // to_string already writes the minus sign, so a sign is added just for values above zero.
    return (ms > 0 ? "+" : "") + std::to_string(ms) + " " + GetScreenText(ScreenText::MillisecondUnit);
}

}  // namespace timing_offsets
