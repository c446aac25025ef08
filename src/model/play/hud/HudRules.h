#pragma once
#include "core/GameTypes.h"

#include <cstdint>
#include <string>

// What the in-game display computes, apart from the objects that show it.
namespace hud {

// Percent of the song heard at analysis frame `frame` of `totalFrames`, rounded to the nearest whole
// percent. A song of unknown length (no frames) shows 0.
int32_t GetProgressPercent(int32_t frame, int32_t totalFrames);

// The progress line: title " - " percent " %".
std::string FormatProgressLine(const std::string& title, int32_t percent);

// A catalogue title as players read it: authored as "Name.mp3", shown without its last four
// characters; a title of four characters or fewer is shown as it is.
std::string GetDisplayTitle(const std::string& title);

// Star images follow the rating in Normal and PvP plays only.
constexpr bool IsStarDisplayMode(ModePlay mode) {
    return mode == ModePlay::Normal || mode == ModePlay::PvP;
}
// Star image `i` (1-based) is lit by a rating of at least `i`.
constexpr bool IsStarLit(int32_t i, int32_t rating) {
    return rating >= i;
}

// The meter of combos toward the next multiplier: the share of `nextComboFull` made since the streak
// stood at `deltaCombo`, in 0..1 (an empty span reads as empty).
float GetRadarFill(int32_t comboStreak, int32_t deltaCombo, int32_t nextComboFull);

// The effect tiers of a multiplier (only while high effects are on).
constexpr bool IsTopLightTier(int32_t rate) {
    return rate >= 3 && rate <= 6;
}
constexpr bool IsLoopTier(int32_t rate) {
    return rate >= 7;
}
// Slices land with the two slash sparks above ×4.
constexpr bool IsSliceSparkTier(int32_t rate) {
    return rate > 4;
}

// The Perfect gauge of a timing ring of `seconds`: it drains over 70 % of the ring in steps of 1/60 s.
int32_t GetPerfectGaugeSteps(float seconds);

}  // namespace hud
