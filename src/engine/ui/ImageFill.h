#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectLayout.h"

#include <vector>

namespace engine::ui {

enum class ImageType { Simple, Filled };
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
};

// The triangles (local positions and texture coordinates, three vertices a triangle) that show the
// filled part of `rect`. The texture maps to the whole rectangle, so a fill uncovers it rather than
// squeezing it. Simple images and a full fill give the whole rectangle; an empty fill gives nothing.
void BuildImageGeometry(const UiRect& rect, const FillSettings& fill, Color color,
                        std::vector<RenderVertex>& out);

}  // namespace engine::ui
