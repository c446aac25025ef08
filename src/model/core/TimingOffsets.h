#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The timing offsets of one audio output, kept in the stored settings under the output's name
// (engine::Audio::GetOutputName), so a headset and a speaker each keep their own; an output never
// seen reads 0 for both. Milliseconds, whole, clamped to ±kLimitMs on read and write.
//
// Audio: how much later the sound reaches the player than the device says; the heard position is
// moved back by it, so a positive offset makes the game's clock later. Visual: how much later the
// picture reaches the player; nodes are drawn that much further along their flight, judged as before.
namespace timing_offsets {

inline constexpr int32_t kLimitMs = 1000;
// The steps of the settings panel's buttons.
inline constexpr int32_t kFineStepMs = 1;
inline constexpr int32_t kCoarseStepMs = 10;

std::string AudioOffsetKey(std::string_view output);
std::string VisualOffsetKey(std::string_view output);
std::string CalibrationOfferedKey(std::string_view output);

int32_t GetAudioOffsetMs(std::string_view output);
int32_t GetVisualOffsetMs(std::string_view output);
// Store (and save) the offset, clamped.
void SetAudioOffsetMs(std::string_view output, int32_t ms);
void SetVisualOffsetMs(std::string_view output, int32_t ms);

// The first play on an output offers calibration once: true the first time it is asked for an
// output, false ever after (it is marked offered at once).
bool TakeCalibrationOffer(std::string_view output);

// "+12 ms", "0 ms", "-7 ms".
std::string FormatOffsetMs(int32_t ms);

}  // namespace timing_offsets
