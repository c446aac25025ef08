#pragma once
#include "chart/PlaySource.h"

#include <optional>

#include "chart/song/Song.h"

namespace app {

// What a play scene plays, as the running game knows it: the catalogue's playing song (its chart,
// from the data manager) and the clip the session's play started with (GameManager::StartPlay),
// an imported song's too. One per process; the play scene's note controller asks it once at start.
class SessionPlaySource final : public PlaySource {
public:
    static SessionPlaySource& Get();

    const Song* GetPlayingSong() override;
    engine::AudioClipPtr GetSongClip() override;
    engine::AudioClipPtr GetImportedClip() override;
    // The imported song's nudge in an own-music play (library/import/LocalSongOffset.h).
    int32_t GetSongOffsetMs() override;

private:
    std::optional<Song> playing_;  // a copy: the play consumes its chart
};

}  // namespace app
