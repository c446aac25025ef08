/*
 * Turns a chosen song and its cost into a play request and reports a refused start to the player.
 * StartMatch makes sure there is an audio clip, at once or through the download manager's reply,
 * and both ways end in Start, which hands the request to the session.
 */
#include "versus/MatchStart.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PlayRequest.h"
#include "engine/Log.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/download/SongDownloadManager.h"
#include "text/StringDictionary.h"
#include "versus/MatchRandom.h"

#include <limits>

namespace versus {
namespace {

void Start(ModePlay mode, int32_t songId, MatchCost cost, engine::AudioClipPtr clip) {
    GameManager* session = GameManager::GetInstance();
    if (!session)
        return;
    PlayRequest request;
    request.mode = mode;
    request.songId = songId;
    request.clip = std::move(clip);
    request.lives = cost.lives;
    request.bet = cost.bet;
    // The range begins at 1 because EnemyManager takes seed 0 to mean that no seed was given.
    request.opponentSeed = static_cast<uint64_t>(RangeInt(GetRandom(), 1, std::numeric_limits<int32_t>::max()));
    // The request is moved away here, so the messages below read the bet from cost.
    switch (session->StartPlay(std::move(request))) {
        case PlayStart::Started:
            return;
        case PlayStart::NeedLife:
            if (session->showAlert)
                session->showAlert("", StringDictionary::STRING_110(), "white", nullptr);
            return;
        case PlayStart::NeedGold:
            if (session->showAlert)
                session->showAlert("", StringDictionary::STRING_107() + " " + std::to_string(cost.bet) + " Cash",
                                   "white", nullptr);
            return;
        case PlayStart::NoAudio:
            engine::Log::Error("The match's song " + std::to_string(songId) + " has no audio to play");
            return;
    }
}

}  // namespace

void StartMatch(ModePlay mode, const SongItemInfo& song, MatchCost cost, engine::Object& requester) {
    // The reply may come after song is gone, so the listener captures this copied id and the cost
    // by value, never song itself.
    const int32_t songId = song.id;
    if (song.songInfo.audioClip) {
        Start(mode, songId, cost, song.songInfo.audioClip);
        return;
    }
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (!downloads) {
        engine::Log::Error("No song download manager to load " + song.songInfo.fileName);
        return;
    }
    // Set before the load is asked for, so that even a reply given during that call finds its
    // listener.
    GameEventManager::OnNormalLoadFileFinish.SetSoleListener(&requester, [mode, songId, cost] {
        if (SongDownloadManager* loader = SongDownloadManager::GetInstance())
            Start(mode, songId, cost, loader->GetCurrSong());
    });
    downloads->LoadNormalLocalSongCR(song.songInfo.fileName);
}

}  // namespace versus
