#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::Draw(const UiDrawContext& context) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || color.a <= 0.0f)
        return;
    std::vector<RenderVertex> vertices;
    BuildImageGeometry(rt->GetRect(), fill, color, vertices);
    if (vertices.empty())
        return;
    for (RenderVertex& v : vertices) v.position = rt->GetWorld().Apply(v.position);
    const Sprite* found = context.sprites && !sprite.empty() ? context.sprites->Find(sprite) : nullptr;
    context.backend.DrawTriangles(vertices, found ? found->texture : 0,
                                  found ? found->blend : BlendMode::Alpha);
}

}  // namespace engine::ui
