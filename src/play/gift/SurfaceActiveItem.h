#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

// Places `target` where nodes are meant to be cut (the note controller's exact cut position), once,
// when it starts: the reward item and the cut plane's decorations stand there.
class SurfaceActiveItem final : public engine::Component {
public:
    engine::Transform* target = nullptr;

protected:
    void Start() override;
};
