/*
 * Answers what the play scene should play by asking the data manager and the game manager on each
 * call, and gives null or 0 when the manager or the song is not there.
 */
#include "app/scenes/SessionPlaySource.h"

#include "core/GameManager.h"
#include "library/catalogue/DataManager.h"
#include "library/import/LocalSongOffset.h"

namespace app {

SessionPlaySource& SessionPlaySource::Get() {
    static SessionPlaySource source;
    return source;
}

const Song* SessionPlaySource::GetPlayingSong() {
    DataManager* data = DataManager::GetInstance();
    const SongItemInfo* song = data ? data->GetPlayingSong() : nullptr;
    if (!song) return nullptr;
    // Each call overwrites this one copy, so a pointer from an earlier call sees the new song.
    playing_ = song->songInfo;
    return &*playing_;
}

engine::AudioClipPtr SessionPlaySource::GetSongClip() {
    const GameManager* session = GameManager::GetInstance();
    return session ? session->GetPlayClip() : nullptr;
}

engine::AudioClipPtr SessionPlaySource::GetImportedClip() {
    return GetSongClip();
}

int32_t SessionPlaySource::GetSongOffsetMs() {
    const GameManager* session = GameManager::GetInstance();
    // The nudge is kept per file path, so other modes and an empty path play unshifted.
    if (!session || session->gameType != ModePlay::LocalFile || session->PathCurrMyMusicSong.empty())
        return 0;
    return local_song_offset::GetMs(session->PathCurrMyMusicSong);
}

}  // namespace app
