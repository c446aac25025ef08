/*
 * Drives song transfers and clip loads from the main thread. A download request takes a number
 * from the hand-over, the store's callbacks write their results into it under that number, and
 * Update reads it each frame and raises DownloadFinishEvent. The manager listens to that event
 * itself and answers with a success or failure event carrying idDownloading. Whether a local file
 * counts as downloaded is settled by CheckSongFile, which remembers its verdicts by path. Loading
 * is a separate coroutine that polls a pending clip under a time limit, with isLoadSong refusing a
 * second load meanwhile.
 */
#include "library/download/SongDownloadManager.h"

#include <system_error>

#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/audio/ClipLoading.h"
#include "engine/device/Application.h"
#include "engine/net/PathSegment.h"
#include "engine/routine/Coroutines.h"
#include "engine/routine/BusyScope.h"
#include "engine/time/Time.h"
#include "engine/time/WorkClock.h"
#include "library/catalogue/SongItemInfo.h"

namespace {

// Why a song's folder or file name is refused, or empty.
std::string CheckSongNames(const std::string& folder, const std::string& fileName) {
    // An empty answer means the name is acceptable. The folder is tested first, so when both names
    // are bad the message names the folder.
    if (std::string why = engine::CheckPathSegment(folder); !why.empty())
        return "refused song folder: " + why;
    if (std::string why = engine::CheckPathSegment(fileName); !why.empty())
        return "refused song file: " + why;
    return {};
}

}  // namespace

void SongDownloadManager::Awake() {
    if (!ClaimInstance(true))
        return;
    // The catalogue's songs ask this manager whether their audio is on the device.
    SongItemInfo::SetDownloadedCheck([](const Song& song) {
        // The manager is looked up at each call instead of being captured, so the check never
        // holds a pointer to a destroyed component. Without a manager a song counts as not
        // downloaded.
        const SongDownloadManager* manager = GetInstance();
        return manager != nullptr && manager->IsSongDownloaded(song);
    });
}

void SongDownloadManager::Start() {
    TakeStorage();
    GameEventManager::DownloadFinishEvent.AddListener(this, &SongDownloadManager::OnDownloadFinish);
    // OnDestroy reads this flag, so a component destroyed before its Start removes no listener.
    subscribed_ = true;
    // Nothing downloads yet, so whatever a killed run left half-written can go.
    const std::string folder = GetLocalFolder();
    if (storage != nullptr && !folder.empty()) {
        if (const int removed = storage->RemovePartialFiles(folder); removed > 0)
            engine::Log::Info("Removed " + std::to_string(removed) + " unfinished downloads from " + folder);
    }
}

void SongDownloadManager::OnDestroy() {
    // Only the current instance takes the check away; a surplus component being destroyed must
    // leave the live manager's check in place.
    if (GetInstance() == this)
        SongItemInfo::SetDownloadedCheck(nullptr);
    if (subscribed_)
        GameEventManager::DownloadFinishEvent.RemoveListener(this, &SongDownloadManager::OnDownloadFinish);
    // A transfer nobody will hear about is abandoned; its partial file goes with it.
    if (auto task = handOver_->GetTask())
        task->Cancel();
}

void SongDownloadManager::TakeStorage() {
    // Does nothing once a store is held. DownloadSong calls it again, so a store installed after
    // Start is still picked up.
    if (storage == nullptr)
        storage = engine::CloudStorage::GetDefaultInstance();
}

std::string SongDownloadManager::GetLocalFolder() const {
    const std::filesystem::path data = engine::Application::GetPersistentDataPath();
    if (data.empty())
        return {};
    // The closing slash is part of the result because callers append the file name directly.
    return data.string() + "/" + kLocalFolderName + "/";
}

bool SongDownloadManager::CheckSongDownload(const std::string& fileName) const {
    const std::string folder = GetLocalFolder();
    if (folder.empty() || !engine::IsPathSegment(fileName))
        return false;
    // With an error code the test does not throw; a file that cannot be examined counts as absent.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder + fileName, ec);
}

engine::ExpectedObject SongDownloadManager::GetExpectedFile(const Song& song) {
    return {song.fileSize, song.fileSha256};
}

// Goes from the cheapest test to the dearest: presence, then size, then the store's check of the
// content, whose verdict is kept in checkedFiles_.
SongDownloadManager::SongFileCheck SongDownloadManager::CheckSongFile(const std::string& fileName,
                                                                     const engine::ExpectedObject& expected) const {
    using Verdict = SongFileCheck::Verdict;
    if (!CheckSongDownload(fileName))
        return {Verdict::Missing, {}};
    const std::string file = GetLocalFolder() + fileName;
    std::error_code error;
    const auto size = static_cast<int64_t>(std::filesystem::file_size(file, error));
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(file, error);
    if (error)
        return {Verdict::Bad, "cannot read " + file + ": " + error.message()};
    // A negative expected size means none is known and skips this test. With 5000 bytes expected
    // and 4999 on disk the file is Bad here, and nothing is entered in checkedFiles_.
    if (expected.size >= 0 && size != expected.size)  // told without reading the file
        return {Verdict::Bad, "it has " + std::to_string(size) + " bytes where " +
                                  std::to_string(expected.size) + " were expected"};
    auto known = checkedFiles_.find(file);
    // A remembered verdict stands only while both size and time of change match, so a file written
    // anew is checked again even if its length is the same.
    if (known == checkedFiles_.end() || known->second.size != size || known->second.changed != changed) {
        // This method is const and cannot call TakeStorage, so it borrows the default store
        // without keeping it.
        const engine::CloudStorage* store =
            storage != nullptr ? storage : engine::CloudStorage::GetDefaultInstance();
        std::string why = store != nullptr ? store->CheckLocalFile(file, expected)
                                           : std::string("no cloud store is installed to check it");
        // Logged only when a verdict is newly made; repeated questions about the same bad file add
        // no further lines.
        if (!why.empty())
            engine::Log::Error("The song file '" + file + "' is not the catalogue's: " + why);
        known = checkedFiles_.insert_or_assign(file, CheckedFile{size, changed, std::move(why)}).first;
    }
    if (!known->second.why.empty())
        return {Verdict::Bad, known->second.why};
    return {Verdict::Good, {}};
}

bool SongDownloadManager::IsSongDownloaded(const Song& song) const {
    return CheckSongFile(song.fileName, GetExpectedFile(song)).verdict == SongFileCheck::Verdict::Good;
}

bool SongDownloadManager::CheckDownloadingStatus() const {
    return handOver_->IsDownloading();
}

void SongDownloadManager::DownloadSong(const std::string& folder, const std::string& fileName, int32_t id) {
    DownloadSong(folder, fileName, id, nullptr);
}

void SongDownloadManager::DownloadSong(const Song& song, int32_t id, ProgressAction action) {
    DownloadSong(song.folder, song.fileName, id, std::move(action), GetExpectedFile(song));
}

void SongDownloadManager::DownloadSong(const std::string& folder, const std::string& fileName, int32_t id,
                                       ProgressAction action, const engine::ExpectedObject& expected) {
    idDownloading = id;
    // Taken before the names are checked, because a refused request also needs a number to be
    // marked failed under.
    const uint64_t request = handOver_->BeginRequest();
    progressAction_ = std::move(action);
    TakeStorage();
    const std::string localFolder = GetLocalFolder();

    std::string refused = CheckSongNames(folder, fileName);
    if (refused.empty() && storage == nullptr)
        refused = "no cloud store is installed";
    if (refused.empty() && localFolder.empty())
        refused = "no data folder is known";
    // The earlier object is dropped here, so Update cannot check reachability with it on behalf of
    // the refused request.
    if (!refused.empty()) {
        // Reported like any failed transfer, from the per-frame check.
        downloadObject_ = {};
        handOver_->MarkFailed(request, refused);
        return;
    }
    downloadObject_ = storage->GetRootReference().Child(folder).Child(fileName);

    // Only this flag goes to the store's thread. The callback itself stays in progressAction_,
    // which Update calls on the main thread.
    const bool withProgress = static_cast<bool>(progressAction_);
    // A local copy, so that the lambda need not capture this. The component may be gone when the
    // store answers, while the shared hand-over lives on in the lambda.
    engine::CloudStorage* store = storage;
    // Runs on the store's thread: only the hand-over is touched.
    storage->CheckAndFixDependenciesAsync([state = handOver_, store, request, object = downloadObject_,
                                           file = localFolder + fileName, expected,
                                           withProgress](engine::DependencyStatus status) {
        state->MarkInProgress(request);
        if (status != engine::DependencyStatus::Available) {
            state->MarkFailed(request, "the cloud store is not available (dependency status " +
                                           std::string(engine::GetDependencyStatusName(status)) + ")");
            return;
        }
        engine::CloudStorage::ProgressCallback progress;
        if (withProgress) {
            progress = [state, request](int64_t bytes, int64_t total) {
                state->ReportProgress(request, bytes, total);
            };
        }
        auto task = store->GetFileAsync(
            object, file, std::move(progress), [state, request](const engine::StorageTask& t) {
                if (t.GetState() == engine::TransferState::Succeeded) {
                    state->MarkSucceeded(request);
                } else {
                    state->MarkFailed(request, t.IsCanceled() ? "the download was cancelled" : t.GetError());
                }
            },
            expected);
        // Handing the task over is what lets OnDestroy and OnDownloadFinish cancel the transfer.
        state->SetTask(request, std::move(task));
    });
}

bool SongDownloadManager::IsStoreReachable() const {
    // The first test asks whether there is an answer, not what it says. A "false" heard at 10.0 is
    // returned until just before 13.0; from 13.0 the result is true again.
    if (!storeReachable_ || engine::Time::GetUnscaledTime() - storeAnsweredAt_ >= kReachabilityMemorySeconds)
        return true;
    return *storeReachable_;
}

void SongDownloadManager::Update() {
    // Taken before the download check: an answer may come after its download was reported.
    if (const std::optional<bool> answer = handOver_->TakeReachabilityAnswer()) {
        // Stored for a "false" answer too, since the condition tests the presence of an answer and
        // not its value.
        storeReachable_ = answer;
        storeAnsweredAt_ = engine::Time::GetUnscaledTime();
    }
    if (!handOver_->IsDownloading())
        return;
    if (storage != nullptr && downloadObject_.IsValid()) {
        // A result of zero skips the check for this frame. Otherwise the number travels with the
        // answer, so the hand-over can tell which request it belongs to.
        if (const uint64_t request = handOver_->BeginReachabilityCheck(engine::WorkClock::NowSeconds(),
                                                                       kReachabilityIntervalSeconds)) {
            storage->CheckReachabilityAsync(downloadObject_, [state = handOver_, request](bool reachable) {
                state->SetReachability(request, reachable);
            });
        }
    }
    // Progress goes out before the result below, so a callback hears the last byte count ahead of
    // the finish event.
    if (const auto progress = handOver_->TakeProgress(); progress && progressAction_) {
        progressAction_(progress->bytesTransferred, progress->totalBytes);
    }
    // While no reachability answer has come the store counts as reachable, so a download is not
    // held to be cut off merely because its first check is still open.
    switch (handOver_->CheckFrame(handOver_->GetReachability().value_or(true))) {
        case DownloadReport::Success:
            GameEventManager::DownloadFinishEvent.Invoke(true);
            break;
        case DownloadReport::Failure:
            GameEventManager::DownloadFinishEvent.Invoke(false);
            break;
        case DownloadReport::None:
            break;
    }
}

void SongDownloadManager::OnDownloadFinish(bool isSuccess) {
    if (isSuccess) {
        GameEventManager::OnDownloadSuccess.Invoke(idDownloading);
        return;
    }
    // A failure can be reported while the transfer is still running. It is cancelled before
    // OnDownloadFail goes out, as a listener may request another download at once.
    if (auto task = handOver_->GetTask(); task && !task->IsCompleted())
        task->Cancel();
    engine::Log::Error("Download of song " + std::to_string(idDownloading) +
                       " failed: " + handOver_->GetLastError());
    GameEventManager::OnDownloadFail.Invoke(idDownloading);
}

bool SongDownloadManager::LoadNormalLocalSongCR(const std::string& fileName) {
    if (isLoadSong)
        return false;
    StartLoad(fileName, false);
    return true;
}

bool SongDownloadManager::PlayTestSongCR(const std::string& fileName) {
    currTimeTest = static_cast<float>(engine::Time::GetTime());
    // A refused attempt leaves lastTimeTest alone, so repeated taps do not postpone the next
    // preview. After a start at 10.0, a tap at 11.0 is refused and one at 12.0 starts, provided no
    // load is running.
    if (isLoadSong || currTimeTest - lastTimeTest < kPreviewIntervalSeconds)
        return false;
    lastTimeTest = currTimeTest;
    StartLoad(fileName, true);
    return true;
}

void SongDownloadManager::StartLoad(const std::string& fileName, bool isPreview) {
    engine::StartCoroutine(*this, LoadSongRoutine(fileName, isPreview));
}

// The detailed reason goes to the log and lastLoadError_; listeners get the fixed player message.
// A failed preview raises no event.
void SongDownloadManager::FailLoad(const std::string& why, bool isPreview) {
    lastLoadError_ = why;
    engine::Log::Error(why);
    if (!isPreview)
        normalLoadFailed.Invoke(kUnplayableMessage);
}

void SongDownloadManager::SetAside(const std::string& file) {
    // Renamed, not deleted: the bytes stay for a look, and one set-aside copy per song is kept.
    std::error_code error;
    // "a.ogg" becomes "a.ogg.unplayable", so CheckSongDownload no longer finds it under its own
    // name.
    std::filesystem::rename(file, file + kSetAsideSuffix, error);
    if (error)
        engine::Log::Error("Cannot set aside the unplayable song file '" + file + "': " + error.message());
    else
        engine::Log::Info("Set aside the unplayable song file '" + file + "'");
}

// The name is taken by value because the routine runs on over later frames, when the caller's
// string may be gone.
engine::Routine SongDownloadManager::LoadSongRoutine(std::string fileName, bool isPreview) {
    // Held until the routine ends by whichever path. It therefore still covers the events raised
    // below, and a listener that asks for a new load from inside one of them is refused.
    engine::BusyScope loading(isLoadSong);
    const std::string folder = GetLocalFolder();
    // Checked before the name is joined to the folder, since SetAside may later rename whatever
    // file that path leads to.
    if (std::string why = engine::CheckPathSegment(fileName); !why.empty() || folder.empty()) {
        FailLoad("Cannot load the song file: " +
                 (folder.empty() ? std::string("no data folder is known") : why), isPreview);
        co_return;
    }
    const std::string file = folder + fileName;
    const std::shared_ptr<const engine::PendingClip> pending = engine::ClipLoading::LoadAsync(file);
    const engine::WorkDeadline deadline(loadTimeLimitSeconds_);
    while (!pending->IsReady()) {
        // Readiness is tested before the deadline, so a clip that becomes ready in the frame the
        // limit runs out is still used.
        if (deadline.HasPassed()) {
            SetAside(file);
            FailLoad("Gave up loading '" + file + "': not ready after " +
                     std::to_string(loadTimeLimitSeconds_) + " seconds", isPreview);
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (!pending->GetClip()) {
        // A missing file has nothing to set aside, and trying would only log a rename error on top
        // of the load error.
        std::error_code error;
        if (std::filesystem::exists(file, error))
            SetAside(file);
        FailLoad("Cannot load the song file: " + pending->GetError(), isPreview);
        co_return;
    }
    // Replaced only on success, so a failed load leaves the previous clip. It is set before the
    // events so that their listeners can fetch it with GetCurrSong.
    currSong = pending->GetClip();
    lastLoadError_.clear();
    if (isPreview) {
        GameEventManager::OnLoadTestMusicFinish.Invoke();
    } else {
        GameEventManager::OnNormalLoadFileFinish.Invoke();
    }
}
