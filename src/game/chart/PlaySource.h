#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>

class Song;

// Where a play scene gets what it plays: the chart and audio of the catalogue song being played, or
// the clip of the imported song. The app wires it to the song download manager and the importer, so
// the chart subsystem knows neither. Queried once, when the play starts.
class PlaySource {
public:
    virtual ~PlaySource() = default;
    // The chart of the catalogue song being played (a copy the play may consume), or null.
    virtual const Song* GetPlayingSong() = 0;
    virtual engine::AudioClipPtr GetSongClip() = 0;
    virtual engine::AudioClipPtr GetImportedClip() = 0;
    // The played song's own audio offset in milliseconds (an imported song's nudge), heard on top of
    // the output's; 0 for none.
    virtual int32_t GetSongOffsetMs() { return 0; }
};
