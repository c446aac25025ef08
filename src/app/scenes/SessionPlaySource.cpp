/*
 * Answers a play scene's questions by asking the library's managers at the moment of the call;
 * while a manager does not exist, the answer is null.
 */
#include "app/scenes/SessionPlaySource.h"

#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"
#include "library/import/MusicImporter.h"

namespace app {

SessionPlaySource& SessionPlaySource::Get() {
    static SessionPlaySource source;
    return source;
}

const Song* SessionPlaySource::GetPlayingSong() {
    DataManager* data = DataManager::GetInstance();
    const SongItemInfo* song = data ? data->GetPlayingSong() : nullptr;
    if (!song) return nullptr;
    // Each call overwrites the same copy, so pointers from earlier calls now see the fresh chart.
    playing_ = song->songInfo;
    return &*playing_;
}

engine::AudioClipPtr SessionPlaySource::GetSongClip() {
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    return downloads ? downloads->GetCurrSong() : nullptr;
}

engine::AudioClipPtr SessionPlaySource::GetImportedClip() {
    MusicImporter* importer = MusicImporter::GetInstance();
    return importer ? importer->importClip : nullptr;
}

}  // namespace app
