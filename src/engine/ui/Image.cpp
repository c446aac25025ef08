/*
 * Turns an image's settings into triangles and sends them to the backend in one call. Draw picks
 * the fill side for the canvas direction, then one of three geometry builds, whose vertices stay
 * in the element's own space until the last step maps them to the screen.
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
    // Flipped on a copy, so the component's own settings stay as they were set.
    FillSettings fill = this->fill;  // a right-to-left canvas fills from the other side
    if (context.mirrored && fill.method == FillMethod::Horizontal)
        fill.origin = fill.origin == FillOrigin::Left ? FillOrigin::Right : FillOrigin::Left;
    else if (context.mirrored && fill.method == FillMethod::Radial360)
        fill.clockwise = !fill.clockwise;
    const Vector2 pixels = found ? Vector2{static_cast<float>(found->pixelWidth), static_cast<float>(found->pixelHeight)}
                                 : Vector2{};
    const bool bar = fill.type == ImageType::Filled && fill.slicedBar && fill.method != FillMethod::Radial360;
    if (fill.type == ImageType::Sliced && found) {
        BuildSlicedGeometry(rt->GetRect(), slice, pixels, color, vertices);
    } else if (bar && found) {
        // The bar is shortened first and sliced after, so its end borders are not cut off; an
        // empty part is skipped because slicing it would still emit a flat rectangle.
        const UiRect part = GetFilledRect(rt->GetRect(), fill);
        if (part.GetSize().x > 0.0f && part.GetSize().y > 0.0f)
            BuildSlicedGeometry(part, slice, pixels, color, vertices);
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
