#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "chart/song/Song.h"
#include "engine/audio/AudioClip.h"
#include "engine/event/Event.h"
#include "engine/net/CloudStorage.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Singleton.h"
#include "library/download/DownloadHandOver.h"

// Fetches catalogue songs' audio from the cloud file store into the local song folder, one at a
// time, and loads a downloaded file into the current song clip for play or for a preview. Created
// with the home scene, it survives every scene load.
//
// Threading: every operation is for the main thread. The store answers on its own thread; those
// answers only reach the DownloadHandOver, and Update (the per-frame check) turns them into hub
// events: DownloadFinishEvent first, then, from this manager's own handler, OnDownloadSuccess or
// OnDownloadFail with the song id. Progress reports reach their callback from Update too.
//
// Unlike a bare copy, a download never leaves a file that counts as downloaded unless it completed
// and is the file the catalogue describes (the store checks its size and SHA-256, writes a temporary
// file and renames it), and a song folder or file name that could leave its folder is refused and
// reported as a failed download. A file found in the folder is trusted only once it has passed the
// same check, so a damaged or foreign file is fetched again.
class SongDownloadManager : public engine::Singleton<SongDownloadManager> {
public:
    // Bytes received so far and the file's total size (-1 while unknown), on the main thread.
    using ProgressAction = std::function<void(int64_t bytesTransferred, int64_t totalBytes)>;

    // Previews start at most this often, in seconds of fixed-step (game) time.
    static constexpr float kPreviewIntervalSeconds = 2.0f;
    // A song file that is not ready to play after this many seconds of the work clock (real time,
    // however fast the frames run) is given up on, logged, and the manager takes loads again.
    static constexpr double kLoadTimeLimitSeconds = 20.0;
    // While a download runs, the store's reachability is checked this often (work clock seconds).
    static constexpr double kReachabilityIntervalSeconds = 1.0;
    // The store's latest reachability answer stands this long (real seconds); after that the
    // network counts as there until the next download has asked the store again.
    static constexpr double kReachabilityMemorySeconds = 3.0;
    static constexpr const char* kLocalFolderName = "GameMusic";

    static SongDownloadManager* GetInstance() { return instance; }

    // The data folder followed by "/GameMusic/"; empty when the platform has set no data folder.
    std::string GetLocalFolder() const;
    // A file of that name is in the local song folder (any file, even an empty one). A name that
    // could leave the folder is never there.
    bool CheckSongDownload(const std::string& fileName) const;
    // A download was requested and has not been reported yet (the one-at-a-time flag).
    bool CheckDownloadingStatus() const;

    // What the local copy of a song's file is: missing, the file the catalogue describes (size and
    // SHA-256, where it gives them), or another one (with the reason). The first check of a file
    // reads it whole; the verdict is remembered until the file's size or time of change moves.
    struct SongFileCheck {
        enum class Verdict { Missing, Good, Bad };
        Verdict verdict = Verdict::Missing;
        std::string why;  // for Bad
    };
    SongFileCheck CheckSongFile(const std::string& fileName, const engine::ExpectedObject& expected) const;
    // The song's file is there and good (the check SongItemInfo::IsDownloaded asks).
    bool IsSongDownloaded(const Song& song) const;
    // The catalogue's size and SHA-256 of the song's file.
    static engine::ExpectedObject GetExpectedFile(const Song& song);

    // Without `expected` the transfer is kept whatever its size and content (any non-empty body).
    void DownloadSong(const std::string& folder, const std::string& fileName, int32_t id);
    void DownloadSong(const std::string& folder, const std::string& fileName, int32_t id,
                      ProgressAction action, const engine::ExpectedObject& expected = {});
    // A catalogue song: its folder, file name and the size and SHA-256 its file must have.
    void DownloadSong(const Song& song, int32_t id, ProgressAction action = nullptr);

    // Loads the downloaded file for play; ends with OnNormalLoadFileFinish, or with normalLoadFailed
    // when it cannot be played. Refused (false) while a load runs.
    bool LoadNormalLocalSongCR(const std::string& fileName);
    // A play load that failed or was given up, with the message for the player. Like
    // OnNormalLoadFileFinish it is a reply to whoever asked last (SetSoleListener). A file that
    // does not decode in time is set aside first, so the song counts as not downloaded and the
    // next request fetches it again.
    engine::Event<std::string> normalLoadFailed;
    static constexpr const char* kUnplayableMessage = "The song's file could not be played. Download it again.";
    static constexpr const char* kSetAsideSuffix = ".unplayable";
    // Loads it for a preview, at most once per kPreviewIntervalSeconds; ends with
    // OnLoadTestMusicFinish. Returns whether a load was started.
    bool PlayTestSongCR(const std::string& fileName);
    bool IsLoadingSong() const { return isLoadSong; }

    engine::AudioClipPtr GetCurrSong() const { return currSong; }
    void SetCurrSong(engine::AudioClipPtr clip) { currSong = std::move(clip); }

    // The store's latest reachability answer, while it is at most kReachabilityMemorySeconds old;
    // true when none has come or it is older, so the next download asks the store again. The song
    // list asks it before each download, the batch panel every frame.
    bool IsStoreReachable() const;

    // Why the last reported download or load failed (one line), for tools and messages.
    std::string GetLastDownloadError() const { return handOver_->GetLastError(); }
    const std::string& GetLastLoadError() const { return lastLoadError_; }
    int32_t GetIdDownloading() const { return idDownloading; }

    // Tools and tests shorten the load time limit.
    void SetLoadTimeLimit(double seconds) { loadTimeLimitSeconds_ = seconds; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDownloadFinish(bool isSuccess);
    void TakeStorage();
    void StartLoad(const std::string& fileName, bool isPreview);
    engine::Routine LoadSongRoutine(std::string fileName, bool isPreview);
    void FailLoad(const std::string& why, bool isPreview);
    void SetAside(const std::string& file);

    engine::CloudStorage* storage = nullptr;  // not owned; the platform keeps it alive
    engine::AudioClipPtr currSong;
    // isDownloadSuccess, isDownloadFail, isDownloading and taskDownloading live in the hand-over,
    // shared with the store's answers so that they outlive this component if need be.
    std::shared_ptr<DownloadHandOver> handOver_ = std::make_shared<DownloadHandOver>();
    bool isLoadSong = false;
    int32_t idDownloading = 0;
    float lastTimeTest = 0.0f;
    float currTimeTest = 0.0f;

    ProgressAction progressAction_;
    engine::StorageReference downloadObject_;  // the object being downloaded, for reachability checks
    std::optional<bool> storeReachable_;         // the store's latest answer, of any download
    double storeAnsweredAt_ = 0.0;               // when it was heard (unscaled seconds)
    double loadTimeLimitSeconds_ = kLoadTimeLimitSeconds;
    std::string lastLoadError_;
    bool subscribed_ = false;

    // The verdicts of CheckSongFile by file path, with the size and time of change they were for.
    struct CheckedFile {
        int64_t size = -1;
        std::filesystem::file_time_type changed;
        std::string why;  // empty: good
    };
    mutable std::map<std::string, CheckedFile> checkedFiles_;
};
