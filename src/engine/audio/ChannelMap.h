#pragma once
#include <array>

namespace engine {

// Channels the mixer maps; a clip's channels beyond these are not played.
inline constexpr int kMaxMixChannels = 8;

// One route of a source channel into a device channel with a gain.
struct ChannelTap {
    int source = 0;
    int device = 0;
    float gain = 1.0f;
};

// How a clip's channels are spread over the device's: a short list of taps, fixed size so the audio
// thread never allocates.
struct ChannelMap {
    static constexpr int kMaxTaps = 2 * kMaxMixChannels;
    std::array<ChannelTap, kMaxTaps> taps{};
    int count = 0;
};

// Up- and down-mixing rules:
// - to a mono device: the average of the source channels;
// - from a mono source: the same signal on the first two device channels (the front pair);
// - from more than two channels to stereo: front left and right as they are, a centre channel (third
//   of 3, 5, 6, 7 or 8 channels) on both sides at -3 dB, the low-frequency channel (fourth of 6 or
//   more) dropped, every further channel alternately left and right at -3 dB;
// - otherwise channel i to channel i, extras dropped and missing ones left silent.
// Channel counts below 1 give an empty map.
ChannelMap MakeChannelMap(int sourceChannels, int deviceChannels);

}  // namespace engine
