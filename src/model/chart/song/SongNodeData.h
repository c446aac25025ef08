#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/GameTypes.h"

// A parsed chart: the analysis frames still to be released, front first.
//
// Chart text: comma-separated fields, in order the song name, a label of the kind of onsets the chart
// was made from, the chart frames (decimal integers, ascending, repeats allowed), and one last field
// that is always dropped, so the text ends with a comma:   name,label,120,140,140,300,
class SongNodeData {
public:
    // Parses a chart text. A frame field that is not a decimal integer is skipped with a logged error
    // naming the song and the field; the other frames are kept.
    explicit SongNodeData(std::string_view songTextData);

    // Frames left.
    int32_t GetListNodeCount() const { return static_cast<int32_t>(listNodeID.size()); }
    bool IsHaveNode(int32_t index) const { return index >= 0 && index < GetListNodeCount(); }
    // The front frame; 0 when none is left.
    int32_t GetFirstNode() const { return listNodeID.empty() ? 0 : listNodeID.front(); }
    // Drops the front frame and remembers it in lastRemoveNode.
    void RemoveFirstNode();
    // The frame at position `index` (IsHaveNode(index) must hold).
    int32_t GetNode(int32_t index) const { return listNodeID[size_t(index)]; }

    // Tempo of the frame at position `index`, from its gaps to its neighbours: Fast when a gap is at
    // most spaceFastNode, else Average when one is at most spaceAverageNode, else Slow. The last frame
    // compares with 99999 as its next one; the first has no previous one.
    StatusCombo GetStatusCombo(int32_t index, int32_t spaceFastNode, int32_t spaceAverageNode) const;

    const std::string& GetNameSong() const { return nameSong; }
    const std::string& GetTypeNode() const { return typeNode; }
    int32_t GetLastRemoveNode() const { return lastRemoveNode; }

private:
    std::string nameSong;
    std::string typeNode;  // not read by play
    // Kept as integers: every field is checked once, when the text is parsed.
    std::deque<int32_t> listNodeID;
    int32_t lastRemoveNode = 0;
};
