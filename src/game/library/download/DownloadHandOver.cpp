/*
 * Carries a download's outcome, progress and reachability answers between threads, with one mutex
 * guarding all the state. BeginRequest gives the transfer a number, the answers come back with
 * that number, and CheckFrame turns the flags into at most one final report per request. Reporting
 * closes the request to further outcomes and progress, while its task and reachability answer can
 * still be read.
 */
#include "library/download/DownloadHandOver.h"

#include <utility>

uint64_t DownloadHandOver::BeginRequest() {
    std::lock_guard lock(mutex_);
    // Raising the number makes answers to the previous request stale. Numbers start at 1, which
    // leaves 0 free to mean that no check is due.
    ++request_;
    reported_ = false;
    isDownloading = true;
    isDownloadSuccess = false;
    isDownloadFail = false;
    failure_.clear();
    progress_.reset();
    taskDownloading.reset();
    reachable_.reset();
    reachabilityTaken_ = true;
    probing_ = false;
    probedOnce_ = false;
    return request_;
}

bool DownloadHandOver::IsDownloading() const {
    std::lock_guard lock(mutex_);
    return isDownloading;
}

uint64_t DownloadHandOver::GetRequest() const {
    std::lock_guard lock(mutex_);
    return request_;
}

DownloadReport DownloadHandOver::CheckFrame(bool reachable) {
    std::lock_guard lock(mutex_);
    // After a report this flag is down, so later frames return None until the next BeginRequest.
    if (!isDownloading)
        return DownloadReport::None;
    DownloadReport report = DownloadReport::None;
    if (isDownloadSuccess) {
        report = DownloadReport::Success;
    } else if (!reachable) {
        report = DownloadReport::Failure;
        lastError_ = "the song store cannot be reached";
    } else if (isDownloadFail) {
        report = DownloadReport::Failure;
        lastError_ = failure_;
    } else {
        return DownloadReport::None;
    }
    isDownloadSuccess = false;
    isDownloadFail = false;
    isDownloading = false;
    reported_ = true;
    return report;
}

std::optional<DownloadHandOver::Progress> DownloadHandOver::TakeProgress() {
    std::lock_guard lock(mutex_);
    return std::exchange(progress_, std::nullopt);
}

std::string DownloadHandOver::GetLastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

void DownloadHandOver::SetTask(uint64_t request, std::shared_ptr<engine::StorageTask> task) {
    std::lock_guard lock(mutex_);
    // A task handed over after its request was replaced is dropped, so it cannot overwrite the
    // newer one.
    if (request == request_)
        taskDownloading = std::move(task);
}

std::shared_ptr<engine::StorageTask> DownloadHandOver::GetTask() const {
    std::lock_guard lock(mutex_);
    return taskDownloading;
}

uint64_t DownloadHandOver::BeginReachabilityCheck(double nowSeconds, double intervalSeconds) {
    std::lock_guard lock(mutex_);
    if (!isDownloading || probing_)
        return 0;
    // With an interval of 5 and a check begun at 10.0, a call at 12.0 returns 0 and one at 15.0
    // starts a new check. The first check of a request skips this wait.
    if (probedOnce_ && nowSeconds - lastProbeSeconds_ < intervalSeconds)
        return 0;
    probing_ = true;
    probedOnce_ = true;
    lastProbeSeconds_ = nowSeconds;
    return request_;
}

std::optional<bool> DownloadHandOver::GetReachability() const {
    std::lock_guard lock(mutex_);
    return reachable_;
}

std::optional<bool> DownloadHandOver::TakeReachabilityAnswer() {
    std::lock_guard lock(mutex_);
    // Marks the answer as taken while testing whether it already was, so a second call gets
    // nothing until SetReachability brings another.
    if (std::exchange(reachabilityTaken_, true))
        return std::nullopt;
    return reachable_;
}

void DownloadHandOver::MarkInProgress(uint64_t request) {
    std::lock_guard lock(mutex_);
    if (IsCurrent(request))
        isDownloading = true;
}

void DownloadHandOver::MarkSucceeded(uint64_t request) {
    std::lock_guard lock(mutex_);
    if (!IsCurrent(request))
        return;
    isDownloading = true;
    isDownloadSuccess = true;
}

void DownloadHandOver::MarkFailed(uint64_t request, std::string why) {
    std::lock_guard lock(mutex_);
    if (!IsCurrent(request))
        return;
    isDownloadFail = true;
    failure_ = std::move(why);
}

void DownloadHandOver::ReportProgress(uint64_t request, int64_t bytesTransferred, int64_t totalBytes) {
    std::lock_guard lock(mutex_);
    if (IsCurrent(request))
        progress_ = Progress{bytesTransferred, totalBytes};
}

void DownloadHandOver::SetReachability(uint64_t request, bool reachable) {
    std::lock_guard lock(mutex_);
    // Compares the number alone, not IsCurrent, so an answer that arrives after the report is
    // still kept for TakeReachabilityAnswer.
    if (request != request_)
        return;
    // Clearing this allows the next check; until an answer comes, BeginReachabilityCheck keeps
    // returning 0 for this request.
    probing_ = false;
    reachable_ = reachable;
    reachabilityTaken_ = false;
}
