/*
 * Puts a DownloadBatch on screen and serves as its host. Showing the panel hands the batch a list
 * of songs, each frame updates it and refreshes the text and bar, and hiding the panel tells it
 * so. The batch calls back through the DownloadBatchHost methods, which pass its questions to
 * SongDownloadManager; without a manager they answer false and StartDownload does nothing.
 */
#include "library/download/DownloadingUIPanel.h"

#include "core/screens/AlertUIPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"

namespace {

// Titles are authored as file names ("Name.mp3") and shown without the extension.
DownloadListItem ToDownloadItem(const SongItemInfo& song) {
    // The last four characters go, so "Name.mp3" becomes "Name". A title of four characters or
    // fewer stays whole, which keeps it from ending up empty.
    std::string title = song.title;
    if (title.size() > 4)
        title.resize(title.size() - 4);
    return {song.id, song.songInfo.folder, song.songInfo.fileName, title,
            SongDownloadManager::GetExpectedFile(song.songInfo)};
}

}  // namespace

std::vector<DownloadListItem> DownloadingUIPanel::SongsToFetch() const {
    // The flag decides, not the list's size: with it set, an empty songsOverride means nothing to
    // fetch.
    if (useSongsOverride)
        return songsOverride;
    std::vector<DownloadListItem> songs;
    if (DataManager* data = DataManager::GetInstance())
        for (const SongItemInfo* song : data->GetListDownloadByRank()) songs.push_back(ToDownloadItem(*song));
    return songs;
}

void DownloadingUIPanel::OnEnable() {
    batch_.OnShow(SongsToFetch());
    ShowProgress();
}

void DownloadingUIPanel::Update() {
    batch_.Update();
    ShowProgress();
}

void DownloadingUIPanel::OnDisable() {
    batch_.OnHide();
}

void DownloadingUIPanel::ShowProgress() {
    if (txt)
        txt->text = batch_.GetText();
    if (progressBar) {
        const size_t count = batch_.GetList().size();
        // With 3 of 12 the bar stands at 0.25; an empty list gives 0 instead of a division by
        // zero.
        progressBar->SetFillAmount(count ? static_cast<float>(batch_.GetSongId()) / static_cast<float>(count)
                                         : 0.0f);
    }
}

bool DownloadingUIPanel::IsDownloading() {
    SongDownloadManager* manager = SongDownloadManager::GetInstance();
    return manager && manager->CheckDownloadingStatus();
}

bool DownloadingUIPanel::IsDownloaded(const DownloadListItem& item) {
    SongDownloadManager* manager = SongDownloadManager::GetInstance();
    // Any verdict other than Good counts as not downloaded.
    return manager && manager->CheckSongFile(item.fileName, item.expected).verdict ==
                          SongDownloadManager::SongFileCheck::Verdict::Good;
}

void DownloadingUIPanel::StartDownload(const DownloadListItem& item) {
    if (SongDownloadManager* manager = SongDownloadManager::GetInstance())
        manager->DownloadSong(item.folder, item.fileName, item.id, nullptr, item.expected);
}

bool DownloadingUIPanel::IsReachable() {
    SongDownloadManager* manager = SongDownloadManager::GetInstance();
    return manager && manager->IsStoreReachable();
}

void DownloadingUIPanel::ShowAlert(const std::string& message) {
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
        alert->ShowText(message, nullptr, false, "white");
}
