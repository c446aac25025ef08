#pragma once
#include "chart/PlaySource.h"

#include <optional>

#include "chart/song/Song.h"

namespace app {

// What a play scene plays, as the running game knows it: the catalogue's playing song (its chart,
// from the data manager) with the clip the song download manager loaded, or the clip of the
// imported song. One per process; the play scene's note controller asks it once at start.
class SessionPlaySource final : public PlaySource {
public:
    static SessionPlaySource& Get();

    const Song* GetPlayingSong() override;
    engine::AudioClipPtr GetSongClip() override;
    engine::AudioClipPtr GetImportedClip() override { return importedClip_; }

    // The importer (or a tool playing a file) hands over the decoded clip of the song to play.
    void SetImportedClip(engine::AudioClipPtr clip) { importedClip_ = std::move(clip); }

private:
    std::optional<Song> playing_;  // a copy: the play consumes its chart
    engine::AudioClipPtr importedClip_;
};

}  // namespace app
