#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectLayout.h"

#include <vector>

namespace engine::ui {

// Simple: the sprite stretched over the rectangle. Filled: only `FillSettings::amount` of it shows.
// Sliced: nine-sliced, the sprite's borders keep their size and only the middle stretches.
enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the side of
// the centre its first edge points to (Top: twelve o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillSettings {
    ImageType type = ImageType::Simple;
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.0f;    // 0..1, clamped
    bool clockwise = true;  // Radial360 only
    // Horizontal and Vertical: the filled part is drawn nine-sliced (the image's `slice`) over its
    // own length, so a rounded bar stays a rounded bar at any amount instead of a cut-off wedge.
    bool slicedBar = false;
};

// The part of `rect` a Horizontal or Vertical fill covers (the whole rect for any other).
UiRect GetFilledRect(const UiRect& rect, const FillSettings& fill);

// How a Sliced image cuts its sprite: `border` sprite pixels on every side are corners and edges
// drawn at `borderSize` canvas units (0: one unit a pixel); the middle stretches to fill. A rectangle
// too small for two borders shrinks them evenly so they meet rather than overlap.
struct SliceSettings {
    float border = 0.0f;      // sprite pixels
    float borderSize = 0.0f;  // canvas units
};

// The triangles (local positions and texture coordinates, three vertices a triangle) that show the
// filled part of `rect`. The texture maps to the whole rectangle, so a fill uncovers it rather than
// squeezing it. Simple images and a full fill give the whole rectangle; an empty fill gives nothing.
void BuildImageGeometry(const UiRect& rect, const FillSettings& fill, Color color,
                        std::vector<RenderVertex>& out);

// The nine quads of a sliced `rect` for a sprite of `spritePixels` size. A sprite without pixels, or
// a slice without a border, gives the whole rectangle as a Simple image would.
void BuildSlicedGeometry(const UiRect& rect, const SliceSettings& slice, Vector2 spritePixels, Color color,
                         std::vector<RenderVertex>& out);

}  // namespace engine::ui
