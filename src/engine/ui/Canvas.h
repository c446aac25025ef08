#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

#include <optional>
#include <vector>

namespace engine::ui {

class Graphic;

// One graphic of a laid-out canvas, in drawing order, with the clip its masks give it.
struct CanvasItem {
    Graphic* graphic;
    std::optional<PixelRect> clip;
    bool mirrored = false;  // laid out right to left
};

// The root of a UI tree. It scales its reference resolution to the screen (see CanvasScaleFactor),
// so its own rectangle is the screen in canvas units, and lays its tree out top-down. Canvases draw
// over the world, in ascending `sortingOrder` (ties: creation order); inside a canvas, children draw
// in hierarchy order, depth first, so a later sibling is on top of an earlier one. A canvas brings
// the UiSystem into being, so its controls take fingers with or without a renderer.
class Canvas final : public Component {
public:
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    // On screens narrower than the reference's aspect, match the width instead, so a layout authored
    // across the reference width (a top bar of both ends' buttons) still fits side by side at 4:3.
    bool keepReferenceWidth = false;
    int sortingOrder = 0;
    // Laid out right to left while the current language reads that way: every rectangle's
    // horizontal anchors, pivot and offset are reflected about its parent's middle (and its turn
    // reversed), so rows, bars and button pairs run from the right. Sprites and glyphs keep their
    // own orientation; texts and horizontal fills take the other side (UiDrawContext::mirrored).
    bool mirrorWhenRightToLeft = false;

    // Lays the tree out for a screen of `screenSize` pixels and lists its active graphics in drawing
    // order. Objects without a RectTransform pass their parent's rectangle on to their children; an
    // inactive object hides its subtree; a RectMask clips its subtree, nested masks intersect.
    void Layout(Vector2 screenSize, std::vector<CanvasItem>& items);

    float GetScaleFactor() const { return scaleFactor_; }
    // Whether the last layout ran right to left.
    bool IsLaidOutMirrored() const { return mirrored_; }

protected:
    void Awake() override;

private:
    float scaleFactor_ = 1.0f;
    bool mirrored_ = false;
};

}  // namespace engine::ui
