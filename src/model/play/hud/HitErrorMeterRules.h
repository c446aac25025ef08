#pragma once
#include "play/node/NodeJudgement.h"

// The play screen's live timing strip: whether the player has it on (stored, off by default) and
// where and how brightly each cut's tick is drawn. Offsets are in analysis frames of the heard
// position (negative: early), as the judgement counts them, so the Perfect band is the judgement's
// own whatever the clip's rate.
namespace hit_error_meter {

// Each end of the strip is this many frames from the node's moment: the earliest cut any node's
// window takes. Later cuts than that are drawn at the late end.
inline constexpr double kRangeFrames = -GetSliceWindow(0, kFrameActiveSlow).firstFrame;
// The Perfect band: the whole frames judged Perfect, from the start of the first to the end of the
// last.
inline constexpr double kPerfectFirstFrame = -kPerfectHalfBand;
inline constexpr double kPerfectEndFrame = kPerfectHalfBand + 1;
// How long a tick stays before it has faded out.
inline constexpr double kFadeSeconds = 3.0;

bool IsOn();
void SetOn(bool on);  // stored and saved at once

// −1 at the early end, 0 at the node's moment, +1 at the late end; beyond the ends, at the end.
float GetTickPosition(double offsetFrames);
// 1 when the cut comes, fading to 0 at kFadeSeconds (slowly at first, so a fresh tick reads clearly).
float GetTickAlpha(double ageSeconds);

}  // namespace hit_error_meter
