#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace analysis {

// The onset detection function: for each log-band frame, the sum over bands of the positive rise
// from a reference frame `diffFrames` earlier. The reference is first widened by a maximum filter
// across `maxBins` neighbouring bands, so a tone that only wobbles in pitch (vibrato, glides) rises
// against its own widened past and counts for little, while a new note or hit still stands out.
class SuperFlux {
public:
    SuperFlux(size_t bandCount, int diffFrames, int maxBins);

    // The detection value of the next frame; 0 until a reference frame exists.
    float Process(std::span<const float> logBands);

    // Reference distance for a Hann window of `windowSize` samples at hop `hop`: the frames between the
    // window's centre and the point where it falls to half height, at least one.
    static int DiffFramesFor(int windowSize, int hop);

private:
    size_t bandCount_;
    int diffFrames_;
    int maxRadius_;
    std::vector<float> history_;  // the last diffFrames_ max-filtered frames, ring of bandCount_ rows
    size_t frames_ = 0;
};

}  // namespace analysis
