#pragma once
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
class ScrollRect final : public Component, public PointerHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    ScrollMotion motion;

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
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds();
    bool HasViewport() const;
    void ApplyNormalizedPosition(Vector2 position);

    std::optional<Vector2> pendingNormalized_;
};

}  // namespace engine::ui
