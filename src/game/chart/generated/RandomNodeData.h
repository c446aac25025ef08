#pragma once
#include <cstdint>
#include <span>

#include "chart/NodeSpawn.h"
#include "chart/generated/GeneratedChart.h"
#include "engine/scene/Component.h"

// The chart generator of an imported song's play: a component of the play scene, fresh for every play,
// so lastIndexNode starts at 0. The note controller offers it every usable onset. Patterns come from
// the run's ComboManager; the logic is GeneratedChart.
class RandomNodeData : public engine::Component {
public:
    // The play scene's node templates; not owned.
    void Init(NodeSpawner* nodes) { prefabNodes = nodes; }

    // Offers the onset at frame `index`; a wave it makes is created at the lanes' spawn points with
    // the play's `speed` and the clip's `scaleFrequency`, no gift, rank 0 and strength 0.
    void CreateNode(std::span<const engine::Vector3> listPosLane, int32_t index, float speed,
                    float scaleFrequency, int32_t spaceNode, SongLevel level);

    int32_t GetLastIndexNode() const { return chart_.GetLastIndexNode(); }

private:
    NodeSpawner* prefabNodes = nullptr;
    GeneratedChart chart_;
};
