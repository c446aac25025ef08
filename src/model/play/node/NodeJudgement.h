#pragma once
#include <cstdint>

// How a node judges time. Every value here is in analysis frames (1/30 s of the song); a node's
// `index` is the frame of its perfect moment, and the offset of a cut is the frame being heard when
// the cut is taken minus `index` (negative: early, positive: late).

enum class SliceJudgement { Perfect, Great };

// A cut within this many frames of `index`, either side, is Perfect.
inline constexpr int32_t kPerfectHalfBand = 2;
// The window length of a template node (`frameActive`), and the length a node slower than the base
// node speed gets instead, for good.
inline constexpr int32_t kFrameActiveDefault = 18;
inline constexpr int32_t kFrameActiveSlow = 27;
// Nodes at or faster than this speed (scene units per second; negative is toward the player) keep
// their template window.
inline constexpr float kBaseNodeSpeed = -8.3f;

// Perfect for offsets in [−2, +2], Great for any other offset inside the window.
constexpr SliceJudgement JudgeSlice(int32_t offsetFrames) {
    return (offsetFrames >= -kPerfectHalfBand && offsetFrames <= kPerfectHalfBand) ? SliceJudgement::Perfect
                                                                                   : SliceJudgement::Great;
}

// The sliceable window. It opens at the first report of a frame f with f + frameActive/3 ≥ index and
// closes, the node expiring unsliced, at the first report with f − 2 × (frameActive/3) ≥ index
// (integer division). So a node heard frame by frame can be cut from index − frameActive/3 to
// index + 2 × (frameActive/3) − 1: index − 6 .. index + 11 with 18, index − 9 .. index + 17 with 27.
constexpr bool IsWindowOpening(int32_t frame, int32_t index, int32_t frameActive) {
    return frame + frameActive / 3 >= index;
}
constexpr bool IsWindowClosing(int32_t frame, int32_t index, int32_t frameActive) {
    return frame - 2 * (frameActive / 3) >= index;
}

struct SliceWindow {
    int32_t firstFrame;  // first frame at which a cut can be taken
    int32_t lastFrame;   // last one; the next frame closes the window
};
constexpr SliceWindow GetSliceWindow(int32_t index, int32_t frameActive) {
    return {index - frameActive / 3, index + 2 * (frameActive / 3) - 1};
}

// The window length a node starts a cycle with: slower nodes get the long window and keep it.
constexpr int32_t GetFrameActive(int32_t current, float speed) {
    return speed > kBaseNodeSpeed ? kFrameActiveSlow : current;
}
