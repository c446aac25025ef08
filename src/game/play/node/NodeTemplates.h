#pragma once
#include "chart/NodeSpawn.h"
#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <vector>

// The play scene's node templates, one per direction, and how charts create nodes from them: the
// first template of the wanted direction is spawned from the "Nodes" pool at the lane's spawn point,
// unrotated, and initialised (in green; the colour drives nothing).
class NodeTemplates final : public engine::Component, public NodeSpawner {
public:
    struct Template {
        TypeDirection type;
        engine::Prefab prefab;  // its root carries the Node, whose `type` is `type`
    };
    std::vector<Template> prefabNodes;  // set in the scene

    const engine::Prefab* FindTemplate(TypeDirection type) const;
    // A direction with no template is logged and creates nothing.
    void SpawnNode(const NodeSpawn& spawn) override;
};
