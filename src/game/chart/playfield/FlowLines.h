#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <vector>

// A decoration of lines: each time it is enabled it lays one copy of the line template from each
// origin to its point. The template's root carries an engine::LineRenderer.
class FlowLines final : public engine::Component {
public:
    // Scene values: two lists of equal length (extra entries of the longer one are ignored).
    std::vector<engine::Transform*> origins;
    std::vector<engine::Transform*> points;
    engine::Prefab lineRenderer;

protected:
    void OnEnable() override;
};
