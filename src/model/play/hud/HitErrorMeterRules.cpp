/*
 * Stores the timing strip's switch and maps a cut's offset and age to the position and opacity of
 * its tick.
 */
#include "play/hud/HitErrorMeterRules.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cmath>

namespace hit_error_meter {

bool IsOn() {
    return engine::PlayerPrefs::GetInt(StoredKey::HIT_ERROR_METER, 0) == 1;
}

void SetOn(bool on) {
    engine::PlayerPrefs::SetInt(StoredKey::HIT_ERROR_METER, on ? 1 : 0);
    engine::PlayerPrefs::Save();
}

float GetTickPosition(double offsetFrames) {
    // Clamping would let NaN through, so it is put at the centre instead.
    if (std::isnan(offsetFrames))
        return 0.0f;
    return static_cast<float>(std::clamp(offsetFrames / kRangeFrames, -1.0, 1.0));
}

float GetTickAlpha(double ageSeconds) {
    if (std::isnan(ageSeconds))
        return 0.0f;
    if (ageSeconds <= 0.0)
        return 1.0f;
    const double t = ageSeconds / kFadeSeconds;
    // Squaring keeps the tick bright early on: at 1.5 of 3 seconds, 1 - 0.25 leaves 0.75.
    return t >= 1.0 ? 0.0f : static_cast<float>(1.0 - t * t);
}

}  // namespace hit_error_meter
