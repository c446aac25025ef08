#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/software/PixelImage.h"

#include <span>

namespace engine {

// Draws one triangle into `target`, limited to `clip` (which must lie inside the target): the
// vertices in the engine's screen pixels (origin bottom-left, y up), colours interpolated across it
// and tinting the texture (nearest texel; none: plain colour), blended by `blend`.
//
// A pixel is covered when its centre lies inside; a centre exactly on an edge belongs to one side
// only, so the two triangles of a quad (or any mesh) cover each pixel once, which keeps additive
// and translucent quads free of seams. Corners are placed to a sixteenth of a pixel.
//
// `premultiplied`, when given, is the texture with its colours multiplied by its alpha: additive
// light of one flat colour then takes one product a channel instead of three.
void RasterizeTriangle(PixelImage& target, const PixelBox& clip, std::span<const RenderVertex, 3> corners,
                       const PixelImage* texture, BlendMode blend, const PixelImage* premultiplied = nullptr);

}  // namespace engine
