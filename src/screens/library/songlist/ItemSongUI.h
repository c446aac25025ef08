#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/event/Event.h"
#include "engine/routine/RoutineOwner.h"
#include "library/download/SongDownloadManager.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class SongItemInfo;

// One catalogue song on the song list: shows its stars, best points, difficulty and genre, and offers
// whichever of unlock, download, listen and play applies (songlist::ComputeItemControls), driving the
// song download manager and starting the play.
//
// States: locked → unlocked, not downloaded → downloading → downloaded → playing; a song whose audio
// is in the installed assets skips the download states. Main thread only.
class ItemSongUI : public engine::RoutineOwner {
public:
    // Scene values (the entry template sets them).
    engine::GameObject* goDownloading = nullptr;  // the progress overlay
    engine::GameObject* imgNew = nullptr;         // the "new" badge
    engine::GameObject* btnUnlockGold = nullptr;
    engine::GameObject* btnUnlockVideo = nullptr;
    engine::GameObject* btnPlay = nullptr;
    engine::GameObject* btnDownload = nullptr;
    engine::ui::Text* txtProgressDownload = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtPoint = nullptr;
    engine::ui::Text* txtDifficult = nullptr;  // the difficulty's name
    engine::ui::Text* txtGenre = nullptr;      // the genre's name, beside it in magenta
    engine::ui::Text* txtGoldUnlock = nullptr;
    std::vector<engine::GameObject*> stars;  // lit star images, in order
    std::vector<engine::ui::Image*> fadeImages;
    std::vector<engine::ui::Text*> fadeTexts;
    engine::GameObject* imgDisk = nullptr;  // turns while the song is previewed
    engine::ui::Image* imgCover = nullptr;  // the song's own cover, on the disk
    engine::GameObject* goLifeCost = nullptr;  // "1 life" beside the controls that lead into a play

    const SongItemInfo* info = nullptr;
    bool rotateDisk = false;
    SongDownloadManager::ProgressAction actionDownload;

    // Delay between a play press and the song's start, in seconds of game time.
    static constexpr float kPlayDelaySeconds = 1.0f;
    static constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kOtherDownloadAlert = "OOP! Other task downloading .";

    void Init(const SongItemInfo* song);

    void OnClickPlay();
    void OnClickDownload();
    void OnClickListen();
    void OnClickUnlockGold();
    void OnClickUnlockVideo();
    void UnlockByVideo();

    void FadeIn(float timeDuration, float timeDelay);
    void ZoomIn(float timeDuration, float timeDelay);

    bool IsAudioInAssets() const;
    bool IsDownloading() const;  // the progress overlay shows

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitUI();
    void RefreshControls();
    void RefreshNames();  // difficulty and genre, in the current language
    void SetStars(int32_t count);
    void UnlockSuccess();
    void PlayPreview();
    void PlaySong();
    void SubscribePreviewDownload();
    void DropPreviewDownload();
    engine::Routine PlayAfterDelay();
    engine::Routine StopDiskAfter(float seconds);

    // Hub handlers.
    void OnUpdateAchievement(const int32_t& id, const int32_t& point, const int32_t& star);
    void OnCollectNewSong(const int32_t& id);
    void OnUpdateResource();
    void OnListenSong(const int32_t& id);
    void OnDownloadFinish(const bool& isSuccess);
    void OnEndDownload(const bool& isSuccess);
    void OnDownloadSuccess(const int32_t& id);
    void OnDownloadFail(const int32_t& id);

    engine::ListenerId previewDownload_ = 0;
    bool followsDownloadFinish_ = false;
    bool followsDownloadResult_ = false;
    bool playWhenDownloaded_ = false;  // the running download was started by Download, not Listen
    engine::RoutineHandle diskRoutine_;
};
