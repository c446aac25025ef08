#pragma once
#include "engine/render/RenderBackend.h"

#include <array>

namespace engine {

// The four corners of a quad in drawing order: bottom-left, bottom-right, top-right, top-left.
using QuadCorners = std::array<Vector2, 4>;

// Texture coordinates matching QuadCorners for a whole texture.
inline constexpr std::array<Vector2, 4> kFullTextureUv = {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0},
                                                          Vector2{0, 0}};

// Appends the two triangles of a quad.
void AppendQuad(std::vector<RenderVertex>& out, const QuadCorners& corners, Color color,
                const std::array<Vector2, 4>& uv = kFullTextureUv);

// Small drawing helpers over a backend (each call is one draw).
void DrawQuad(RenderBackend& backend, const QuadCorners& corners, Color color, TextureId texture = 0,
              BlendMode blend = BlendMode::Alpha);
void DrawRect(RenderBackend& backend, Vector2 min, Vector2 max, Color color, TextureId texture = 0,
              BlendMode blend = BlendMode::Alpha);
// A straight segment `width` pixels wide (square ends, no caps).
void DrawLine(RenderBackend& backend, Vector2 from, Vector2 to, float width, Color color,
              BlendMode blend = BlendMode::Alpha);
// The quad of a segment `width` wide; empty corners (all equal) when the ends coincide.
QuadCorners LineQuad(Vector2 from, Vector2 to, float width);

}  // namespace engine
