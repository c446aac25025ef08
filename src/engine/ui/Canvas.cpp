/*
 * Lays out a canvas's object tree for one screen size and collects its enabled graphics in drawing
 * order. Layout settles mirroring and scale, gives the canvas the whole screen as its rectangle,
 * then hands its children to LayoutTree, which recurses with its own copy of the clip and mirror
 * flag, so what one branch changes never reaches its siblings. Results go out two ways: into each
 * RectTransform through SetComputed, and into the caller's list, which is appended to and not
 * cleared.
 */
#include "engine/ui/Canvas.h"

#include "engine/localization/Localization.h"
#include "engine/text/LanguageTags.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Works on the bounding box of the corners, so a turned mask clips to the upright box around it,
// not to its slanted edges.
std::optional<PixelRect> Intersect(std::optional<PixelRect> clip, const QuadCorners& corners) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Rounding outward keeps partly covered pixels: 10.4 to 20.2 becomes 10 to 21.
    int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    int x1 = static_cast<int>(std::ceil(maxX)), y1 = static_cast<int>(std::ceil(maxY));
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->width);
        y1 = std::min(y1, clip->y + clip->height);
    }
    // Boxes that do not meet give size 0, not a negative one: 0..100 against 150..200 leaves x
    // 150, width 0. That is still a clip, unlike nullopt, which means none.
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The layout reflected about the parent's vertical middle line.
RectLayout Mirror(RectLayout layout) {
    // Saved because the next line overwrites it; anchors 0..0.25 become 0.75..1, with min still
    // below max.
    const float minX = layout.anchorMin.x;
    layout.anchorMin.x = 1.0f - layout.anchorMax.x;
    layout.anchorMax.x = 1.0f - minX;
    layout.pivot.x = 1.0f - layout.pivot.x;
    layout.anchoredPosition.x = -layout.anchoredPosition.x;
    return layout;
}

void LayoutTree(Transform& node, const UiRect& parentRect, const Affine2D& parentWorld,
                std::optional<PixelRect> clip, bool mirror, std::vector<CanvasItem>& items) {
    GameObject& object = node.GetGameObject();
    if (!object.IsActiveInHierarchy() || object.IsDestroying())
        return;
    UiRect rect = parentRect;
    Affine2D world = parentWorld;
    if (auto* rt = object.GetComponent<RectTransform>()) {
        PlacedRect placed = PlaceRect(parentRect, mirror ? Mirror(rt->layout) : rt->layout);
        Vector3 offset = node.GetLocalPosition();
        Vector3 scale = node.GetLocalScale();
        const float turn = node.GetLocalEulerAngles().z;
        // Read from the right: scale, turn about the pivot, move to the pivot's place, then the
        // parent's map.
        world = parentWorld *
                Affine2D::Translate(placed.pivotPosition + Vector2{mirror ? -offset.x : offset.x, offset.y}) *
                Affine2D::Rotate(mirror ? -turn : turn) * Affine2D::Scale({scale.x, scale.y});
        rect = placed.localRect;
        rt->SetComputed(rect, world);
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled())
            clip = Intersect(clip, rt->GetScreenCorners());
        // Cleared only after this element was placed, so it still sits on its mirrored side while
        // its own graphic and whole subtree run left to right.
        mirror = mirror && !rt->keepsLeftToRight;
    }
    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled())
        items.push_back(CanvasItem{graphic, clip, mirror});
    for (Transform* child : node.GetChildren()) LayoutTree(*child, rect, world, clip, mirror, items);
}

}  // namespace

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>())
        GetGameObject().AddComponent<RectTransform>();
}

void Canvas::Layout(Vector2 screenSize, std::vector<CanvasItem>& items) {
    const bool mirror = mirrorWhenRightToLeft && IsRightToLeftLanguage(Localization::GetInstance().GetCurrentLanguage());
    // Stored, like the scale below, before the active check, so both are current even for an
    // inactive canvas.
    mirrored_ = mirror;
    // Compares aspects without dividing: 1024×768 against 1280×720 gives 737280 < 983040, so
    // narrower.
    const bool narrower = screenSize.x * referenceResolution.y < screenSize.y * referenceResolution.x;
    const float match = keepReferenceWidth && narrower ? 0.0f : matchWidthOrHeight;
    scaleFactor_ = CanvasScaleFactor(screenSize, referenceResolution, match);
    UiRect rect{Vector2::Zero(), screenSize / scaleFactor_};
    Affine2D world = Affine2D::Scale({scaleFactor_, scaleFactor_});
    GameObject& object = GetGameObject();
    if (!object.IsActiveInHierarchy())
        return;
    if (auto* rt = object.GetComponent<RectTransform>())
        rt->SetComputed(rect, world);
    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled())
        items.push_back(CanvasItem{graphic, std::nullopt, mirror});
    for (Transform* child : object.GetTransform().GetChildren())
        LayoutTree(*child, rect, world, std::nullopt, mirror, items);
}

}  // namespace engine::ui
