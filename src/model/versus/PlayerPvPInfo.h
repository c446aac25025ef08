#pragma once
#include <cstdint>
#include <string>
#include <utility>

// The result of one side of a match.
struct PlayerPvPInfo {
    PlayerPvPInfo() = default;
    PlayerPvPInfo(std::string name, std::string icon, int32_t point, int32_t maxCombo, int32_t perfectCount,
                  int32_t greatCount, int32_t missCount)
        : name(std::move(name)),
          icon(std::move(icon)),
          point(point),
          maxCombo(maxCombo),
          perfectCount(perfectCount),
          greatCount(greatCount),
          missCount(missCount) {}

    std::string name;
    std::string icon;  // both producers leave it empty
    int32_t point = 0;
    int32_t maxCombo = 0;
    int32_t perfectCount = 0;
    int32_t greatCount = 0;
    int32_t missCount = 0;
    bool isWin = false;  // set by the result panel
    int32_t gold = 0;    // the amount shown as won or lost, set by the result panel
};
