#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollMotion.h"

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

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds();
};

}  // namespace engine::ui
