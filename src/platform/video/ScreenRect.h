#pragma once
#include "engine/render/RenderBackend.h"

#include <optional>
#include <span>

namespace platform {

// Two triangles that exactly cover an axis-aligned rectangle with one colour and an upright texture
// mapping (u grows to the right, v downwards; no mirroring, no turn), in SDL's pixels (y down).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // destination, y down
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;       // texture coordinates of the top-left and bottom-right
    engine::Color color;
};

// `six` must hold six vertices in the engine's screen pixels (y up) of a surface `height` pixels
// tall. Nullopt unless they make such a rectangle, so a caller can draw it as a fill or a copy.
std::optional<ScreenRect> AsScreenRect(std::span<const engine::RenderVertex> six, float height);

}  // namespace platform
