/*
 * Converts a finger's screen position into a value in the slider's range and shows that value
 * through the fill image and the handle. SetFromScreen goes through SetValue, so both share the
 * same limits, rounding and change event.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float SliderValueAt(float localX, float trackMinX, float trackMaxX, float minValue, float maxValue) {
    const float width = trackMaxX - trackMinX;
    // A track from -50 to 50 touched at 25 gives 0.75, which is 7.5 in a range of 0 to 10. A track
    // without width gives `minValue`.
    const float t = width > 0.0f ? std::clamp((localX - trackMinX) / width, 0.0f, 1.0f) : 0.0f;
    return minValue + t * (maxValue - minValue);
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp needs ordered limits, and `minValue` may be the larger one in a reversed slider.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (!std::isfinite(value))
        value = low;
    value = std::clamp(value, low, high);
    if (wholeNumbers)
        value = std::round(value);
    // An unchanged value still refreshes the visuals, since the range may have changed, but raises
    // no event.
    if (value == value_) {
        ShowValue();
        return;
    }
    value_ = value;
    ShowValue();
    if (notify)
        onValueChanged.Invoke(value_);
}

float Slider::GetNormalizedValue() const {
    const float span = maxValue - minValue;
    return span != 0.0f ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetFromScreen(Vector2 screen) {
    if (!interactable)
        return;
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect || !rect->GetWorld().IsInvertible())
        return;
    const Vector2 local = rect->GetWorld().Inverse().Apply(screen);
    SetValue(SliderValueAt(local.x, rect->GetRect().min.x, rect->GetRect().max.x, minValue, maxValue));
}

void Slider::ShowValue() {
    const float t = GetNormalizedValue();
    if (fill)
        fill->SetFillAmount(t);
    if (handle) {
        // Equal anchors pin the handle to a point, so it slides along the track without
        // stretching.
        handle->layout.anchorMin = {t, 0.5f};
        handle->layout.anchorMax = {t, 0.5f};
    }
}

}  // namespace engine::ui
