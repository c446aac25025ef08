/*
 * Prepares the session for a match and reaches the InGame scene by one of two routes: at once when
 * the song already carries its clip, or from the loader's finish event when the file has to be
 * read first.
 */
#include "versus/MatchStart.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/download/SongDownloadManager.h"

namespace versus {
namespace {

void LoadPlayScene() {
    if (GameManager* session = GameManager::GetInstance())
        session->LoadAsyncScene("InGame");
}

}  // namespace

void StartMatch(ModePlay mode, const SongItemInfo& song, engine::Object& requester) {
    GameManager* session = GameManager::GetInstance();
    if (!session)
        return;
    // Registered before the load is requested, so a reply that comes at once still finds its
    // listener.
    GameEventManager::OnNormalLoadFileFinish.SetSoleListener(&requester, [] { LoadPlayScene(); });
    session->IsEndless = false;
    session->gameType = mode;
    GameEventManager::PlaySongEvent.Invoke(song.id);
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (song.songInfo.audioClip) {
        if (downloads)
            downloads->SetCurrSong(song.songInfo.audioClip);
        LoadPlayScene();
    } else if (downloads) {
        downloads->LoadNormalLocalSongCR(song.songInfo.fileName);
    } else {
        engine::Log::Error("No song download manager to load " + song.songInfo.fileName);
    }
}

}  // namespace versus
