#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// A polyline through world-space points. Data only: the renderer draws what is active.
class LineRenderer final : public Component {
public:
    std::vector<Vector3> positions;
    float width = 0.05f;  // scene units
    Color color = Color::White();

    void SetPosition(size_t index, Vector3 position) {
        if (index >= positions.size())
            positions.resize(index + 1);
        positions[index] = position;
    }
};

}  // namespace engine
