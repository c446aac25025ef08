#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/net/CloudStorage.h"

// What the per-frame check turns into events this frame.
enum class DownloadReport { None, Success, Failure };

// The hand-over between the cloud store's threads and the main thread for the download manager: the
// store's answers only set flags here, and the per-frame check on the main thread reads them and
// says which event to raise. Every answer names the request it belongs to; answers of a request
// that was replaced or already reported are ignored, so a late answer of an abandoned transfer can
// never be taken for the next download's.
//
// The "any thread" operations are for the store's answers; the others are for the main thread.
class DownloadHandOver {
public:
    struct Progress {
        int64_t bytesTransferred = 0;
        int64_t totalBytes = -1;  // -1 while unknown
    };

    // A new download: the one-at-a-time flag is set at once (the request counts as in progress) and
    // the previous request's answers are ignored from now on. Returns the request's number.
    uint64_t BeginRequest();
    bool IsDownloading() const;
    uint64_t GetRequest() const;

    // The per-frame check, in this order: a success is reported (even when the store is also
    // unreachable this frame); else an unreachable store is a failure; else a failure set by the
    // store is reported. What is reported is cleared first, and the request takes no more answers.
    DownloadReport CheckFrame(bool reachable);

    // The latest progress not yet handed on, if any.
    std::optional<Progress> TakeProgress();
    // Why the last reported failure happened (one line).
    std::string GetLastError() const;

    // The running transfer of the current request, kept so that a failure can abandon it.
    void SetTask(uint64_t request, std::shared_ptr<engine::StorageTask> task);
    std::shared_ptr<engine::StorageTask> GetTask() const;

    // Reachability checks: at most one at a time, started at most once per `intervalSeconds` while
    // a download is in progress. Returns the request to check for, or 0 when none is due.
    uint64_t BeginReachabilityCheck(double nowSeconds, double intervalSeconds);
    // The store's latest answer for the current request; unknown (nullopt) until one has come.
    std::optional<bool> GetReachability() const;
    // That answer once, the first time it is asked for after it came (also after the request was
    // reported), so the manager can remember when the store last answered.
    std::optional<bool> TakeReachabilityAnswer();

    // Any thread: the store's answers.
    void MarkInProgress(uint64_t request);
    void MarkSucceeded(uint64_t request);
    void MarkFailed(uint64_t request, std::string why);
    void ReportProgress(uint64_t request, int64_t bytesTransferred, int64_t totalBytes);
    void SetReachability(uint64_t request, bool reachable);

private:
    bool IsCurrent(uint64_t request) const { return request != 0 && request == request_ && !reported_; }

    mutable std::mutex mutex_;
    uint64_t request_ = 0;
    bool reported_ = false;  // the current request's outcome has been reported
    bool isDownloading = false;
    bool isDownloadSuccess = false;
    bool isDownloadFail = false;
    std::string failure_;
    std::string lastError_;
    std::optional<Progress> progress_;
    std::shared_ptr<engine::StorageTask> taskDownloading;
    std::optional<bool> reachable_;
    bool reachabilityTaken_ = true;
    bool probing_ = false;
    double lastProbeSeconds_ = 0.0;
    bool probedOnce_ = false;
};
