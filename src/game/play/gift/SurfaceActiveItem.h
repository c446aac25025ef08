#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

// Places `target` where nodes are meant to be cut: when it starts, at the note controller's exact
// cut position; then, whenever the in-game camera places itself for a song and reports the goal's
// depth, at that depth, so the reward item stands on the goal in front of the camera wherever the
// song's speed puts it.
class SurfaceActiveItem final : public engine::Component {
public:
    engine::Transform* target = nullptr;

    void OnGoalDepth(float z);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
