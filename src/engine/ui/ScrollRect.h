#pragma once
#include "engine/input/KeyInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollMotion.h"

#include <optional>

namespace engine::ui {

class RectTransform;

// A scroll view: its object's rectangle is the viewport (give it a RectMask to clip), `content` a
// direct child that fingers drag inside it along the allowed axes and that coasts on after release.
// The content never leaves the viewport uncovered; content smaller than the viewport stays at the
// top (vertical) and left (horizontal). The scroll view moves the content's anchoredPosition.
// A mouse wheel over it scrolls it (UiSystem::Wheel); with `keyScroll`, the arrow, paging, Home and
// End keys scroll it while it is the front-most view at its centre (not under a popup).
class ScrollRect final : public Component, public PointerHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    ScrollMotion motion;
    // Off for a list whose keys move a selection of its own (the file browser's).
    bool keyScroll = true;

    static constexpr float kWheelStep = 120.0f;  // viewport units a wheel notch scrolls
    static constexpr float kKeyStep = 80.0f;     // and an arrow key

    // Moves the content by `delta` in viewport units within its bounds, stopping any coasting;
    // positive y goes on down the list (a view that only scrolls sideways takes y as x).
    void ScrollBy(Vector2 delta);
    void OnKey(Key key);

    // Moves the content to a place given per allowed axis from 0 to 1: x 0 shows the left end, 1 the
    // right end; y 0 the bottom, 1 the top. Content smaller than the viewport stays where it is held.
    // A viewport that is not laid out yet is measured first; one that is not shown takes the place
    // once it has been laid out.
    void SetNormalizedPosition(Vector2 position);

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds();
    bool HasViewport() const;
    void ApplyNormalizedPosition(Vector2 position);

    bool IsFrontmost() const;

    std::optional<Vector2> pendingNormalized_;
    bool keysHeard_ = false;
};

}  // namespace engine::ui
