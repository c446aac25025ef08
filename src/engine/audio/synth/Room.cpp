/*
 * Adds reverberation by feeding the mono sum of a stereo frame through two separate banks of delay
 * lines, one for each side. In a bank the combs run in parallel and are summed, then the
 * all-passes run in series on that sum. The delay lines carry over between calls, so frames must
 * come in order and a reused room still holds the previous clip's tail.
 */
#include "engine/audio/synth/Room.h"

#include <algorithm>

namespace engine::synth {
namespace {

// Mutually prime delay lengths in samples at 44,100 Hz; the right channel adds kSpread.
constexpr std::array<size_t, 4> kCombLengths = {1116, 1188, 1277, 1356};
constexpr std::array<size_t, 2> kAllPassLengths = {556, 441};
constexpr size_t kSpread = 23;

// At 48,000 Hz, 1116 becomes 1214. The lower bound of 1 matters because Run wraps by comparing
// with the length, which 0 would never match; the upper bound is the array size.
size_t Scaled(size_t length, float sampleRate, size_t limit) {
    const auto scaled = static_cast<size_t>(static_cast<float>(length) * sampleRate / 44100.0f);
    return std::clamp<size_t>(scaled, 1, limit);
}

}  // namespace

Room::Room(float sampleRate, float feedback, float damping)
    : feedback_(std::clamp(feedback, 0.0f, 0.95f)), damping_(std::clamp(damping, 0.0f, 1.0f)) {
    for (size_t s = 0; s < sides_.size(); ++s) {
        const size_t spread = s * kSpread;
        for (size_t i = 0; i < kCombs; ++i)
            sides_[s].combs[i].length = Scaled(kCombLengths[i] + spread, sampleRate, kMaxComb);
        for (size_t i = 0; i < kAllPasses; ++i)
            sides_[s].allPasses[i].length = Scaled(kAllPassLengths[i] + spread, sampleRate, kMaxAllPass);
    }
}

float Room::Run(Side& side, float in) {
    float out = 0.0f;
    for (Comb& comb : side.combs) {
        const float delayed = comb.line[comb.at];
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        // Only the recirculated part is damped: with damping 0.35 and feedback 0.78, an impulse
        // first returns at full level, then at about 0.51 one pass later.
        comb.line[comb.at] = in + comb.store * feedback_;
        comb.at = comb.at + 1 == comb.length ? 0 : comb.at + 1;
        out += delayed;
    }
    for (AllPass& pass : side.allPasses) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = out + delayed * 0.5f;
        pass.at = pass.at + 1 == pass.length ? 0 : pass.at + 1;
        out = delayed - out;
    }
    return out;
}

void Room::Process(float& left, float& right, float wet) {
    // The combs sum four copies; scale back so `wet` is roughly the level of the tail.
    const float in = (left + right) * 0.5f * 0.25f;
    const float l = Run(sides_[0], in);
    const float r = Run(sides_[1], in);
    left += wet * l;
    right += wet * r;
}

void ApplyRoom(AudioClip& clip, Room& room, float wet) {
    if (clip.channels != 2)
        return;
    // Stopping at the last full pair keeps an odd trailing sample from being read as a frame.
    for (size_t i = 0; i + 1 < clip.samples.size(); i += 2)
        room.Process(clip.samples[i], clip.samples[i + 1], wet);
}

}  // namespace engine::synth
