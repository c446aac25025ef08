/*
 * Offers an onset to the generated chart, lending it the run's shared pattern library and random
 * source, and spawns a node for each entry of the wave that comes back.
 */
#include "chart/generated/RandomNodeData.h"

#include "chart/combo/ComboManager.h"
#include "engine/Log.h"

void RandomNodeData::CreateNode(std::span<const engine::Vector3> listPosLane, int32_t index, float speed,
                                float scaleFrequency, int32_t spaceNode, SongLevel level) {
    ComboManager* manager = ComboManager::GetInstance();
    if (!manager) {
        engine::Log::Error("RandomNodeData: no ComboManager; onset ignored.");
        return;
    }
    const auto wave = chart_.OfferOnset(index, spaceNode, level, manager->GetLibrary(), manager->GetRandom());
    // An onset that yields no wave is a normal outcome, so nothing is logged.
    if (!wave || !prefabNodes) {
        return;
    }
    for (const NodeSpawn& spawn : MakeNodeSpawns(*wave, listPosLane, speed, 0, 0, scaleFrequency)) {
        prefabNodes->SpawnNode(spawn);
    }
}
