/*
 * Builds an image's triangles in the rectangle's own space, moves them to the screen with the rect
 * transform's world map and hands them to the backend in one call.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::Draw(const UiDrawContext& context) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || color.a <= 0.0f)
        return;
    const Sprite* found = context.sprites && !sprite.empty() ? context.sprites->Find(sprite) : nullptr;
    std::vector<RenderVertex> vertices;
    // A Sliced image whose sprite isn't found takes the other branch, which gives it the plain
    // whole rectangle in its colour.
    if (fill.type == ImageType::Sliced && found) {
        Vector2 pixels{static_cast<float>(found->pixelWidth), static_cast<float>(found->pixelHeight)};
        BuildSlicedGeometry(rt->GetRect(), slice, pixels, color, vertices);
    } else {
        BuildImageGeometry(rt->GetRect(), fill, color, vertices);
    }
    if (vertices.empty())
        return;
    for (RenderVertex& v : vertices) v.position = rt->GetWorld().Apply(v.position);
    context.backend.DrawTriangles(vertices, found ? found->texture : 0,
                                  found ? found->blend : BlendMode::Alpha);
}

}  // namespace engine::ui
