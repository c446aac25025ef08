#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "chart/ChartWave.h"
#include "chart/NodeSpawn.h"
#include "chart/combo/ComboLibrary.h"
#include "chart/song/SongNodeData.h"
#include "core/GameTypes.h"
#include "engine/audio/AudioClip.h"

// A catalogue song's audio description and authored chart. The chart is parsed afresh for every play
// and consumed front first as the play releases its frames (ReleaseNextFrame); the pattern being
// played lives in the combo library, so a pattern left unfinished carries over to the next play.
class Song {
public:
    std::string folder = "Music";                 // folder of the audio in the cloud store
    std::string fileName = ".mp3";                // audio file name in that folder
    engine::AudioClipPtr audioClip;               // set when the audio is part of the installed assets
    std::optional<std::string> txtAssetSignNode;  // the authored chart text
    SongLevel ModeDifficult = SongLevel::Normal;  // chooses the pattern level
    StatusCombo statusCombo = StatusCombo::Slow;  // tempo of the pattern now being played
    int32_t spaceFastNode = 20;                   // frame gap at or below which neighbouring frames are Fast
    int32_t spaceAverageNode = 40;                // frame gap at or below which they are Average
    // The play scene's node templates, given by the note controller at the start of each play; not
    // owned, and only used during that play.
    NodeSpawner* prefabNodes = nullptr;
    std::optional<SongNodeData> songSignNode;  // the parsed chart of the current play

    // Start of a play: keeps the node templates and parses the chart afresh.
    void Init(NodeSpawner* nodes);

    // Each timing report of a play: releases the next due frame (ReleaseNextFrame, with the run's combo
    // library, none when the run has no ComboManager) and creates its nodes at the lanes' spawn points
    // (listPosLane by lane id). `askGift` as for ReleaseNextFrame (the session's IsGiftWaveWanted).
    void CreatePlusNode(std::span<const engine::Vector3> listPosLane, int32_t index, float speed,
                        ComboLibrary* combos, bool askGift);

    // Parses the chart text afresh, replacing songSignNode. A song with no chart text keeps none.
    void ParseChart();

    // Parses afresh and returns the number of chart frames (0 without a chart).
    int32_t GetNodeCount();

    // Releases the next chart frame if it is due: `index` is the frame being heard plus the look-ahead,
    // and the front frame is due once it is at most `index`. Takes the next wave of the library's
    // current pattern, first choosing a new pattern for the run ahead when that one is used up. At most
    // one frame per call; the released wave carries `index`, not the chart frame. With `askGift` a new
    // pattern may be one with a gift wave (CreatePlusNode asks so in normal play, IsGiftWaveWanted).
    std::optional<ChartWave> ReleaseNextFrame(int32_t index, ComboLibrary& combos, bool askGift = false);

    // The run at the front of the chart: how many frames from the front share the front frame's tempo
    // (1 to maxStackCombo), and that tempo. Needs at least one frame left.
    struct ComboRun {
        int32_t count = 1;
        StatusCombo tempo = StatusCombo::Slow;
    };
    ComboRun CalculateComboWaveNumber(int32_t maxStackCombo) const;
};
