#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "chart/ChartWave.h"
#include "core/GameTypes.h"
#include "engine/math/Vector3.h"

// One node a chart wants in the play scene: which template (by direction), where (the lane's spawn
// point, no rotation) and the values the node is initialised with.
struct NodeSpawn {
    TypeDirection type = TypeDirection::None;
    engine::Vector3 position;
    int32_t index = 0;   // analysis frame at which the node must be cut
    float speed = 0.0f;  // scene units per second along the depth axis
    int32_t idLane = 0;
    bool isGift = false;
    int32_t rank = 0;
    int32_t strength = 0;
    float scaleFrequency = 1.0f;  // the clip's sample rate / 44,100
};

// Creates chart nodes in the play scene. Implemented over the node templates: the first template whose
// direction is `type` is spawned from the "Nodes" pool at the position and initialised.
class NodeSpawner {
public:
    virtual ~NodeSpawner() = default;
    virtual void SpawnNode(const NodeSpawn& spawn) = 0;
};

// The nodes of `wave`, placed at the spawn points of their lanes (listPosLane by lane id). A node whose
// lane has no spawn point is left out with a logged error.
std::vector<NodeSpawn> MakeNodeSpawns(const ChartWave& wave, std::span<const engine::Vector3> listPosLane,
                                      float speed, int32_t rank, int32_t strength, float scaleFrequency);
