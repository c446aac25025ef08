#pragma once
#include <cstdint>

// The game's clock is counted in analysis frames of 1470 samples: 30 frames per second at 44,100 Hz,
// proportionally more at higher rates (32.65 at 48,000 Hz) and fewer at lower ones. The game converts
// frames to seconds at 30 per second and corrects by the clip's sample rate / 44,100 where it
// matters (node speed, camera placement), which is exactly right for frames of a fixed sample count:
// a node of a 48 kHz clip covers its 95-frame look-ahead in less time and flies faster to match.
namespace analysis {

constexpr int kFramesPerSecond = 30;
constexpr int kReferenceSampleRate = 44100;
constexpr int kReferenceFrameSize = 1470;  // samples per frame, at every rate

// Samples per analysis frame at `sampleRate`: 1470 whatever the rate.
int GetAnalysisFrameSize(int sampleRate);

// Frames a clip of `sampleFrames` samples spans; a last, partial frame counts, since it is heard.
int32_t GetAnalysisFrameCount(int64_t sampleFrames, int sampleRate);

// The frame that is heard at `seconds` from the start (the frame whose span holds that moment).
int32_t GetAnalysisFrameAt(double seconds, int sampleRate);

}  // namespace analysis
