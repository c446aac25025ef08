#include "chart/song/Song.h"

#include "engine/Log.h"

namespace {

// Nodes of an authored chart are initialised with these (the rank and strength of a sure onset) and
// with no frequency correction.
constexpr int32_t kChartNodeRank = 5;
constexpr int32_t kChartNodeStrength = 20;
constexpr float kChartNodeScaleFrequency = 1.0f;

}  // namespace

void Song::Init(NodeSpawner* nodes) {
    prefabNodes = nodes;
    ParseChart();
}

void Song::CreatePlusNode(std::span<const engine::Vector3> listPosLane, int32_t index, float speed,
                          ComboLibrary* combos, bool askGift) {
    if (!combos) {
        engine::Log::Error("Song: no ComboManager; chart frames cannot be released.");
        return;
    }
    const std::optional<ChartWave> wave = ReleaseNextFrame(index, *combos, askGift);
    if (!wave || !prefabNodes) {
        return;
    }
    for (const NodeSpawn& spawn : MakeNodeSpawns(*wave, listPosLane, speed, kChartNodeRank,
                                                 kChartNodeStrength, kChartNodeScaleFrequency)) {
        prefabNodes->SpawnNode(spawn);
    }
}

void Song::ParseChart() {
    if (txtAssetSignNode) {
        songSignNode.emplace(*txtAssetSignNode);
    }
}

int32_t Song::GetNodeCount() {
    ParseChart();
    return songSignNode ? songSignNode->GetListNodeCount() : 0;
}

std::optional<ChartWave> Song::ReleaseNextFrame(int32_t index, ComboLibrary& combos, bool askGift) {
    if (!songSignNode || songSignNode->GetListNodeCount() == 0 || index < songSignNode->GetFirstNode()) {
        return std::nullopt;
    }
    if (!combos.HaveNextWaveLane()) {
        const ComboRun run = CalculateComboWaveNumber(combos.GetMaxStackCombo());
        statusCombo = run.tempo;
        // With `askGift` the library may pick a pattern with a gift wave. If no pattern matches, the
        // frame is still released, with no nodes, so the chart goes on.
        combos.SetMyComboStack(ModeDifficult, run.count, run.tempo, askGift);
    }
    ChartWave wave;
    wave.index = index;
    wave.nodes = combos.GetWaveLane(wave.isGift);
    songSignNode->RemoveFirstNode();
    return wave;
}

Song::ComboRun Song::CalculateComboWaveNumber(int32_t maxStackCombo) const {
    ComboRun run;
    if (!songSignNode || songSignNode->GetListNodeCount() == 0) {
        return run;
    }
    const SongNodeData& chart = *songSignNode;
    run.tempo = chart.GetStatusCombo(0, spaceFastNode, spaceAverageNode);
    for (int32_t i = 1; chart.IsHaveNode(i) && run.count < maxStackCombo; ++i) {
        if (chart.GetStatusCombo(i, spaceFastNode, spaceAverageNode) != run.tempo) {
            break;
        }
        run.count += 1;
    }
    return run;
}
