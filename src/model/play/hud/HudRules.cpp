/*
 * Turns raw play numbers into what the play screen shows, with no state kept between calls.
 */
#include "play/hud/HudRules.h"

#include <algorithm>
#include <cmath>

namespace hud {

int32_t GetProgressPercent(int32_t frame, int32_t totalFrames) {
    if (totalFrames <= 0)
        return 0;
    // Rounded to the nearest and not capped: frame 1 of 3 gives 33, and a frame past the total
    // gives more than 100.
    return static_cast<int32_t>(std::lround(static_cast<double>(frame) / totalFrames * 100.0));
}

std::string FormatProgressLine(const std::string& title, int32_t percent) {
    return title + " - " + std::to_string(percent) + " %";
}

std::string GetDisplayTitle(const std::string& title) {
    // Cuts the last 4 bytes, so "Song.mp3" becomes "Song"; a title of 4 bytes or fewer stays
    // whole.
    return title.size() > 4 ? title.substr(0, title.size() - 4) : title;
}

float GetRadarFill(int32_t comboStreak, int32_t deltaCombo, int32_t nextComboFull) {
    if (nextComboFull <= 0)
        return 0.0f;
    // A streak of 25 with a delta of 10 and 20 to fill gives 15 / 20 = 0.75.
    const float fill = static_cast<float>(comboStreak - deltaCombo) / static_cast<float>(nextComboFull);
    return std::clamp(fill, 0.0f, 1.0f);
}

int32_t GetPerfectGaugeSteps(float seconds) {
    // Keeps 70% of the time: 2 seconds leave 1.4, which makes 84 steps.
    const float drain = seconds - 0.3f * seconds;
    return std::max<int32_t>(0, static_cast<int32_t>(std::lround(drain * 60.0f)));
}

}  // namespace hud
