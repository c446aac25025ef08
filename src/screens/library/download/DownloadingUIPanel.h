#pragma once
#include "core/ScreenNames.h"
#include "core/screens/PanelCore.h"
#include "library/download/DownloadBatch.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The "Update Resource" panel, opened by the song list's update button: while shown it fetches the
// songs of the player's rank one after another (DownloadBatch does the work, and hears
// DownloadFinishEvent itself) and shows how far it got. It reaches the download manager, the
// catalogue and the message dialog through their instances.
class DownloadingUIPanel : public PanelCore, public DownloadBatchHost {
public:
    static constexpr const char* kPanelName = panel::kDownloading;

    engine::ui::Text* txt = nullptr;
    engine::ui::Image* progressBar = nullptr;  // optional: songs done out of the list

    // The songs to fetch when shown; none set: the catalogue's download list for the player's rank.
    std::vector<DownloadListItem> songsOverride;
    bool useSongsOverride = false;

    const DownloadBatch& GetBatch() const { return batch_; }

    // DownloadBatchHost.
    bool IsDownloading() override;
    bool IsDownloaded(const DownloadListItem& item) override;
    void StartDownload(const DownloadListItem& item) override;
    bool IsReachable() override;
    void ShowAlert(const std::string& message) override;
    void HidePanel() override { Hide(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowProgress();
    std::vector<DownloadListItem> SongsToFetch() const;

    DownloadBatch batch_{*this};
};
