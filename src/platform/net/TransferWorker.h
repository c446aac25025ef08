#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

namespace platform {

// One transfer that the worker drives: a configured easy handle, and what to do when it ends.
// Every call comes on the worker's thread.
class TransferJob {
public:
    virtual ~TransferJob() = default;
    virtual CURL* GetHandle() = 0;
    // The caller asked to abandon the transfer; the worker then takes it off at once.
    virtual bool IsCancelRequested() const = 0;
    // The transfer ended with `result` (finished, faulted, timed out, aborted by its callbacks).
    virtual void Finish(CURLcode result) = 0;
    // The transfer was taken off before it ended: cancelled, or the worker is stopping.
    virtual void Abandon() = 0;
};

// A thread of its own running every transfer through one libcurl multi handle, plus small tasks
// (answers that must not run on the caller's thread). Add and Post are safe from any thread,
// including from the worker's own callbacks. The destructor abandons what is still running, runs
// what is still posted, and joins the thread.
class TransferWorker {
public:
    TransferWorker();
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // False when libcurl could not be set up; Add and Post then abandon or run at once.
    bool IsStarted() const { return multi_ != nullptr; }

    void Add(std::unique_ptr<TransferJob> job);
    void Post(std::function<void()> task);
    // Makes the thread look at its jobs now (a cancellation) instead of at its next poll.
    void Wake();

private:
    void Run();
    void TakeNewWork(std::vector<std::function<void()>>& tasks);
    void DropCancelled();
    void FinishDone();

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::unique_ptr<TransferJob>> incoming_;  // guarded by mutex_
    std::vector<std::function<void()>> posted_;           // guarded by mutex_
    bool stopping_ = false;                               // guarded by mutex_
    std::vector<std::unique_ptr<TransferJob>> running_;   // the worker thread's own
    std::thread thread_;
};

}  // namespace platform
