#pragma once
#include "chart/PlaySource.h"

#include <optional>

#include "chart/song/Song.h"

namespace app {

// What a play scene plays, as the running game knows it: the catalogue's playing song (its chart,
// from the data manager) with the clip the session's play started with, or the clip of the
// imported song. One per process; the play scene's note controller asks it once at start.
class SessionPlaySource final : public PlaySource {
public:
    static SessionPlaySource& Get();

    const Song* GetPlayingSong() override;
    engine::AudioClipPtr GetSongClip() override;
    // The clip the importer loaded for play (MusicImporter::importClip).
    engine::AudioClipPtr GetImportedClip() override;

private:
    std::optional<Song> playing_;  // a copy: the play consumes its chart
};

}  // namespace app
