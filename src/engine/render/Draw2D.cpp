/*
 * Turns quads, rectangles and thick lines into lists of six vertices, two triangles each. DrawRect
 * and DrawLine work out four corners and hand them to DrawQuad, which fills a list through
 * AppendQuad and sends it as one draw. A caller that batches can use AppendQuad alone to extend
 * its own list.
 */
#include "engine/render/Draw2D.h"

namespace engine {

void AppendQuad(std::vector<RenderVertex>& out, const QuadCorners& corners, Color color,
                const std::array<Vector2, 4>& uv) {
    constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) out.push_back(RenderVertex{corners[i], color, uv[i]});
}

void DrawQuad(RenderBackend& backend, const QuadCorners& corners, Color color, TextureId texture,
              BlendMode blend) {
    std::vector<RenderVertex> vertices;
    vertices.reserve(6);
    AppendQuad(vertices, corners, color);
    backend.DrawTriangles(vertices, texture, blend);
}

void DrawRect(RenderBackend& backend, Vector2 min, Vector2 max, Color color, TextureId texture,
              BlendMode blend) {
    DrawQuad(backend, {min, Vector2{max.x, min.y}, max, Vector2{min.x, max.y}}, color, texture, blend);
}

QuadCorners LineQuad(Vector2 from, Vector2 to, float width) {
    Vector2 along = (to - from).Normalized();
    if (along == Vector2::Zero())
        return {from, from, from, from};
    // Half the width, at right angles to the line: (0,0) to (10,0) at width 4 gives (0,2), so the
    // corners are (0,-2), (10,-2), (10,2), (0,2).
    Vector2 side = Vector2{-along.y, along.x} * (width * 0.5f);
    return {from - side, to - side, to + side, from + side};
}

void DrawLine(RenderBackend& backend, Vector2 from, Vector2 to, float width, Color color, BlendMode blend) {
    QuadCorners quad = LineQuad(from, to, width);
    if (quad[0] == quad[1] && quad[0] == quad[2])
        return;
    DrawQuad(backend, quad, color, 0, blend);
}

}  // namespace engine
