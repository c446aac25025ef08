#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

// A polyline through world-space points. Data only: the renderer draws what is active. With an end
// width or end colour the line goes from `width`/`color` at the first point to those at the last,
// evenly by point (a trail that tapers and fades).
class LineRenderer final : public Component {
public:
    std::vector<Vector3> positions;
    float width = 0.05f;  // scene units
    Color color = Color::White();
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    BlendMode blend = BlendMode::Alpha;
    bool isStatic = false;  // as SpriteRenderer::isStatic

    void SetPosition(size_t index, Vector3 position) {
        if (index >= positions.size())
            positions.resize(index + 1);
        positions[index] = position;
    }
};

}  // namespace engine
