#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/net/ExpectedObject.h"

// One song of a batch: its catalogue id, where its audio lives and what its file must be.
struct DownloadListItem {
    int32_t id = 0;
    std::string folder;
    std::string fileName;
    std::string title;  // for messages
    engine::ExpectedObject expected;
};

// What a batch needs from the game around it. The panel passes the download manager, the message
// dialog and itself; the download command passes the same manager and the terminal.
class DownloadBatchHost {
public:
    virtual ~DownloadBatchHost() = default;
    virtual bool IsDownloading() = 0;                             // a download is in progress
    virtual bool IsDownloaded(const DownloadListItem& item) = 0;  // its good file is in the local song folder
    virtual void StartDownload(const DownloadListItem& item) = 0;
    virtual bool IsReachable() = 0;                          // the device reports network reachability
    virtual void ShowAlert(const std::string& message) = 0;  // the message dialog: white, OK only
    virtual void HidePanel() = 0;
};

// The model of DownloadingUIPanel ("Update Resource"): fetches a list of songs one after another
// through the download manager, skipping those already downloaded, and shows how far it got. The
// panel calls OnShow, Update and OnHide from its hooks and shows GetText(). Main thread only.
class DownloadBatch : public engine::Object {
public:
    static constexpr const char* kBusyAlert = "Wait for other task downloading.";
    static constexpr const char* kFailAlert = "Please check your Internet Connection";

    // The panel stops at the first failure; the download command goes on with the next song.
    enum class OnFailure { Stop, Continue };

    explicit DownloadBatch(DownloadBatchHost& host, OnFailure onFailure = OnFailure::Stop)
        : host_(host), onFailure_(onFailure) {}
    ~DownloadBatch() override;

    // When shown, with the songs to fetch (the catalogue's download list by rank).
    void OnShow(std::vector<DownloadListItem> songs);
    // Every frame while shown.
    void Update();
    // The handler of DownloadFinishEvent while shown.
    void FinishDownloadSong(bool isSuccess);
    // When hidden, however that happened.
    void OnHide();

    bool IsShown() const { return shown_; }
    const std::string& GetText() const { return txt; }
    int32_t GetSongId() const { return songid; }
    const std::vector<DownloadListItem>& GetList() const { return list; }
    // Songs whose download failed (OnFailure::Continue).
    const std::vector<DownloadListItem>& GetFailed() const { return failed_; }

private:
    void FetchSong();
    void NextOrHide();
    void DownloadFail();
    void Hide();

    DownloadBatchHost& host_;
    OnFailure onFailure_;
    std::string txt;
    std::vector<DownloadListItem> list;
    int32_t songid = 0;
    std::vector<DownloadListItem> failed_;
    bool shown_ = false;
};
