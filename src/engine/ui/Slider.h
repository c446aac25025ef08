#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Image;
class RectTransform;

// The value of a horizontal slider for a point `localX` across its track, which spans
// [trackMinX, trackMaxX]: minValue at the left end, maxValue at the right, clamped between.
float SliderValueAt(float localX, float trackMinX, float trackMaxX, float minValue, float maxValue);

// A horizontal slider over its object's rectangle (the track). A finger that goes down on it sets
// the value where it is and drags it along; `fill` (a Filled image) shows the value's share and
// `handle`, when set, is placed at it. Dragging stays with the slider inside a scroll view.
class Slider final : public Component, public PointerHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Image* fill = nullptr;
    RectTransform* handle = nullptr;  // anchored at its centre to the track's left end
    Event<float> onValueChanged;

    float GetValue() const { return value_; }
    // Clamps (and rounds, with wholeNumbers); reports a change through onValueChanged when `notify`.
    void SetValue(float value, bool notify = true);
    float GetNormalizedValue() const;

    bool TakesPress() const override { return true; }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { SetFromScreen(event.position); }
    void OnBeginDrag(const PointerEvent& event) override { SetFromScreen(event.position); }
    void OnDrag(const PointerEvent& event) override { SetFromScreen(event.position); }

protected:
    void OnEnable() override { ShowValue(); }

private:
    void SetFromScreen(Vector2 screen);
    void ShowValue();

    float value_ = 0.0f;
};

}  // namespace engine::ui
