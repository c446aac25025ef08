/*
 * Turns one wave into spawn values, giving each node its lane's position and the wave's shared
 * index and gift flag.
 */
#include "chart/NodeSpawn.h"

#include <string>

#include "engine/Log.h"

std::vector<NodeSpawn> MakeNodeSpawns(const ChartWave& wave, std::span<const engine::Vector3> listPosLane,
                                      float speed, int32_t rank, int32_t strength, float scaleFrequency) {
    std::vector<NodeSpawn> spawns;
    for (const MiniNode& node : wave.nodes) {
        // With five spawn points, lanes 0 to 4 are placed; lanes -1 and 5 are logged and skipped,
        // and the wave's other nodes still appear.
        if (node.idLane < 0 || size_t(node.idLane) >= listPosLane.size()) {
            engine::Log::Error("No spawn point for lane " + std::to_string(node.idLane) + "; node of frame " +
                               std::to_string(wave.index) + " left out.");
            continue;
        }
        spawns.push_back(NodeSpawn{static_cast<TypeDirection>(node.typeDirection),
                                   listPosLane[size_t(node.idLane)], wave.index, speed, node.idLane,
                                   wave.isGift, rank, strength, scaleFrequency});
    }
    return spawns;
}
