/*
 * Downloads a list of songs one at a time and keeps a progress text. OnShow starts the first song
 * that is not yet on the device, and each finish event then moves songid on until the list ends or
 * a failure stops it. The shown_ flag gates every step, so events arriving after hiding change
 * nothing.
 */
#include "library/download/DownloadBatch.h"

#include "core/GameEventManager.h"
#include "text/StringDictionary.h"

DownloadBatch::~DownloadBatch() {
    GameEventManager::DownloadFinishEvent.RemoveListenersOf(this);
}

void DownloadBatch::OnShow(std::vector<DownloadListItem> songs) {
    shown_ = true;
    failed_.clear();
    GameEventManager::UpdateResourceEvent.Invoke();
    // Registered before the early exits below, as they leave through Hide, which removes the
    // listener again.
    GameEventManager::DownloadFinishEvent.AddListener(
        this, [this](bool isSuccess) { FinishDownloadSong(isSuccess); });
    if (host_.IsDownloading()) {
        host_.ShowAlert(kBusyAlert);
        Hide();
        return;
    }
    list = std::move(songs);
    songid = 0;
    if (list.empty()) {
        Hide();
        return;
    }
    FetchSong();
}

void DownloadBatch::FetchSong() {
    // Songs already in the folder are passed over without a download.
    while (shown_ && host_.IsDownloaded(list[static_cast<size_t>(songid)])) {
        ++songid;
        if (static_cast<size_t>(songid) >= list.size()) {
            Hide();
            break;
        }
    }
    if (shown_)
        host_.StartDownload(list[static_cast<size_t>(songid)]);
    // Counts the songs already behind, not the one being fetched: the first of three shows 0/3,
    // the second 1/3.
    txt = StringDictionary::STRING_500() + std::to_string(songid) + "/" + std::to_string(list.size());
}

void DownloadBatch::NextOrHide() {
    ++songid;
    if (static_cast<size_t>(songid) < list.size()) {
        FetchSong();
    } else {
        Hide();
    }
}

void DownloadBatch::FinishDownloadSong(bool isSuccess) {
    if (!shown_)
        return;
    if (isSuccess) {
        NextOrHide();
        return;
    }
    if (onFailure_ == OnFailure::Continue && static_cast<size_t>(songid) < list.size()) {
        failed_.push_back(list[static_cast<size_t>(songid)]);
        NextOrHide();
        return;
    }
    DownloadFail();
}

void DownloadBatch::Update() {
    // Lost reachability is handled as a failure of the current song, so onFailure_ decides between
    // stopping and going on.
    if (shown_ && !host_.IsReachable())
        FinishDownloadSong(false);
}

void DownloadBatch::DownloadFail() {
    Hide();
    host_.ShowAlert(kFailAlert);
}

void DownloadBatch::Hide() {
    // OnHide clears shown_ before HidePanel runs, so a nested call to Hide ends here.
    if (!shown_)
        return;
    OnHide();
    host_.HidePanel();
}

void DownloadBatch::OnHide() {
    shown_ = false;
    GameEventManager::DownloadFinishEvent.RemoveListenersOf(this);
}
