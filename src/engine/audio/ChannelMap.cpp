/*
 * Builds the tap list that routes a clip's channels onto the device's. Both channel counts are
 * capped first, then a single rule is picked in order: mono device, mono source, surround to
 * stereo, and otherwise straight through. The result is a plain value, so nothing is shared
 * between calls.
 */
#include "engine/audio/ChannelMap.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMinus3dB = 0.70710678f;

// A full list drops further taps silently instead of writing past the array.
void AddTap(ChannelMap& map, int source, int device, float gain) {
    if (map.count < ChannelMap::kMaxTaps) {
        map.taps[static_cast<size_t>(map.count++)] = {source, device, gain};
    }
}

void DownmixSurroundToStereo(ChannelMap& map, int sourceChannels) {
    AddTap(map, 0, 0, 1.0f);
    AddTap(map, 1, 1, 1.0f);
    const bool hasCentre = sourceChannels != 4;
    const bool hasLowFrequency = sourceChannels >= 6;
    int next = 2;
    if (hasCentre) {
        AddTap(map, next, 0, kMinus3dB);
        AddTap(map, next, 1, kMinus3dB);
        ++next;
    }
    if (hasLowFrequency) {
        ++next;
    }
    // Six channels: 0 and 1 stay put, 2 feeds both sides, 3 is skipped, 4 goes left and 5 right.
    for (int side = 0; next < sourceChannels; ++next, side ^= 1) {
        AddTap(map, next, side, kMinus3dB);
    }
}

}  // namespace

ChannelMap MakeChannelMap(int sourceChannels, int deviceChannels) {
    ChannelMap map;
    if (sourceChannels < 1 || deviceChannels < 1) {
        return map;
    }
    const int source = std::min(sourceChannels, kMaxMixChannels);
    const int device = std::min(deviceChannels, kMaxMixChannels);
    if (device == 1) {
        for (int c = 0; c < source; ++c) {
            AddTap(map, c, 0, 1.0f / static_cast<float>(source));
        }
    } else if (source == 1) {
        AddTap(map, 0, 0, 1.0f);
        AddTap(map, 0, 1, 1.0f);
    } else if (source > 2 && device == 2) {
        DownmixSurroundToStereo(map, source);
    } else {
        for (int c = 0; c < std::min(source, device); ++c) {
            AddTap(map, c, c, 1.0f);
        }
    }
    return map;
}

}  // namespace engine
