#pragma once
#include <cstdint>

// The game's clock is counted in analysis frames: 1470 samples at 44,100 Hz, i.e. 30 frames per second.
// At other rates a frame holds proportionally more or fewer samples (1600 at 48,000 Hz), so a frame
// lasts the same 1/30 s whatever the clip; the game's frequency correction (sample rate / 44,100)
// expects exactly that.
namespace analysis {

constexpr int kFramesPerSecond = 30;
constexpr int kReferenceSampleRate = 44100;
constexpr int kReferenceFrameSize = 1470;  // samples per frame at the reference rate

// Samples per analysis frame at `sampleRate` (rounded to the nearest sample; at least 1).
int GetAnalysisFrameSize(int sampleRate);

// Frames a clip of `sampleFrames` samples spans; a last, partial frame counts, since it is heard.
int32_t GetAnalysisFrameCount(int64_t sampleFrames, int sampleRate);

// The frame that is heard at `seconds` from the start (the frame whose span holds that moment).
int32_t GetAnalysisFrameAt(double seconds, int sampleRate);

}  // namespace analysis
