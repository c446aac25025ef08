/*
 * Gets a song's audio and then hands the finished request to the game session. An installed clip
 * goes straight to Start; otherwise two listeners are registered under the owner and the loader is
 * asked for the file. Whichever reply comes first removes both listeners, so one request leads to
 * at most one start or one failure message.
 */
#include "library/songlist/SongPlayStart.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/download/SongDownloadManager.h"
#include "library/songlist/ScreenActions.h"
#include "text/StringDictionary.h"

namespace songlist {
namespace {

void Start(PlayRequest request) {
    GameManager* session = GameManager::GetInstance();
    if (session == nullptr)
        return;
    // Only the missing life is reported to the player here; other results pass without a message.
    if (session->StartPlay(std::move(request)) == PlayStart::NeedLife)
        AlertNeedLife();
}

void DropReplies(engine::Object& owner, SongDownloadManager& downloads) {
    GameEventManager::OnNormalLoadFileFinish.RemoveListenersOf(&owner);
    downloads.normalLoadFailed.RemoveListenersOf(&owner);
}

}  // namespace

void StartSongPlay(engine::Object& owner, const SongItemInfo& song, PlayRequest request,
                   std::function<void()> onFailed) {
    request.songId = song.id;
    if (song.songInfo.audioClip != nullptr) {
        request.clip = song.songInfo.audioClip;
        Start(std::move(request));
        return;
    }
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (downloads == nullptr) {
        engine::Log::Error("No song download manager to load " + song.songInfo.fileName);
        return;
    }
    // Registered before the load is requested, so a reply sent during that call is not missed. The
    // handlers hold `owner` by reference and `request` by copy, so the owner must outlive the wait
    // or remove its listeners.
    GameEventManager::OnNormalLoadFileFinish.SetSoleListener(&owner, [&owner, downloads, request]() mutable {
        DropReplies(owner, *downloads);
        request.clip = downloads->GetCurrSong();
        Start(std::move(request));
    });
    downloads->normalLoadFailed.SetSoleListener(&owner,
                                                [&owner, downloads, onFailed](const std::string& message) {
                                                    DropReplies(owner, *downloads);
                                                    Alert(message);
                                                    if (onFailed)
                                                        onFailed();
                                                });
    // When the load is refused the listeners must go, or another load finishing would start this
    // song. onFailed does not run in this case.
    if (!downloads->LoadNormalLocalSongCR(song.songInfo.fileName)) {
        // A preview is being loaded; the player may ask again in a moment.
        DropReplies(owner, *downloads);
        Alert(StringDictionary::STRING_508());
    }
}

}  // namespace songlist
