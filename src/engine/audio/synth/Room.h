#pragma once
#include <array>
#include <cstddef>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

// A small, bright room: four damped feedback combs and two all-passes per channel (the right
// channel's delays a little longer, for width). Its delay lines are fixed arrays inside the object
// (about 56 KB), so it allocates nothing; tuned for 44,100 Hz and scaled for other rates up to 48 kHz.
class Room {
public:
    // `feedback` sets the tail (0.7 short, 0.84 long); `damping` darkens it (0..1).
    Room(float sampleRate, float feedback, float damping);
    // Adds the room's reflections of a stereo frame to the frame, `wet` of them.
    void Process(float& left, float& right, float wet);

private:
    static constexpr size_t kCombs = 4;
    static constexpr size_t kAllPasses = 2;
    static constexpr size_t kMaxComb = 1500;
    static constexpr size_t kMaxAllPass = 640;

    struct Comb {
        std::array<float, kMaxComb> line{};
        size_t length = 1;
        size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::array<float, kMaxAllPass> line{};
        size_t length = 1;
        size_t at = 0;
    };
    struct Side {
        std::array<Comb, kCombs> combs;
        std::array<AllPass, kAllPasses> allPasses;
    };

    float Run(Side& side, float in);

    std::array<Side, 2> sides_;
    float feedback_;
    float damping_;
};

// Runs `room` over a whole stereo clip in place; a mono clip is left as it is.
void ApplyRoom(AudioClip& clip, Room& room, float wet);

}  // namespace engine::synth
