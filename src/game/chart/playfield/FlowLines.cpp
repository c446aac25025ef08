/*
 * Lays line copies between paired transforms whenever the component is enabled.
 */
#include "chart/playfield/FlowLines.h"

#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

void FlowLines::OnEnable() {
    if (origins.size() != points.size())
        engine::Log::Error("FlowLines: " + std::to_string(origins.size()) + " origins but " +
                           std::to_string(points.size()) + " points; the extra ones are ignored");
    // Pairs are matched by index, so 3 origins and 5 points lay 3 lines after the error is logged.
    const size_t count = std::min(origins.size(), points.size());
    for (size_t i = 0; i < count; ++i) {
        // A null end skips only its own pair; the later lines are still laid.
        if (!origins[i] || !points[i])
            continue;
        const engine::Vector3 from = origins[i]->GetPosition();
        engine::GameObject* copy = engine::Instantiate(lineRenderer, from, engine::Quaternion::Identity());
        if (!copy)
            return;  // an empty template, logged by Instantiate
        if (auto* line = copy->GetComponent<engine::LineRenderer>()) {
            // Both ends are read once, here; this code does not move the line when its transforms
            // move later.
            line->SetPosition(0, from);
            line->SetPosition(1, points[i]->GetPosition());
        }
    }
}
