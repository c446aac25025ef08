// Feeds arbitrary text to the chart parser as a catalogue song's chart, then plays the whole chart
// through: every frame released, every tempo queried. Any crash or sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "chart/RandomSource.h"
#include "chart/combo/BuiltInCombos.h"
#include "chart/song/Song.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    Song song;
    song.txtAssetSignNode = std::string(reinterpret_cast<const char*>(data), size);
    song.ParseChart();
    if (!song.songSignNode)
        return 0;
    const SongNodeData& chart = *song.songSignNode;
    for (int32_t i = 0; i < chart.GetListNodeCount(); ++i) {
        (void)chart.GetStatusCombo(i, song.spaceFastNode, song.spaceAverageNode);
    }
    SeededRandom random(1);
    ComboLibrary combos(random);
    FileBuiltInCombos(combos);
    const int32_t frames = chart.GetListNodeCount();
    for (int32_t i = 0; i <= frames; ++i) {
        (void)song.ReleaseNextFrame(std::numeric_limits<int32_t>::max(), combos);
    }
    if (song.songSignNode->GetListNodeCount() != 0)
        __builtin_trap();  // every frame was due
    return 0;
}
