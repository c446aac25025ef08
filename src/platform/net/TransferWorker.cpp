/*
 * Runs libcurl transfers and small tasks on one thread. Callers on other threads only append to
 * two queues under the mutex and wake the thread. Each round of the loop swaps those queues out,
 * runs the tasks, drops cancelled jobs, lets libcurl move data, hands out results and then sleeps
 * in a poll. The list of running jobs belongs to the thread alone and needs no lock.
 */
#include "platform/net/TransferWorker.h"

#include <algorithm>

namespace platform {
namespace {

// The longest the thread sleeps in a poll; cancellations and new work wake it sooner.
constexpr int kPollMilliseconds = 250;

// libcurl's global state, set up once for the process (thread-safe since 7.84).
bool InitialiseCurl() {
    // A function-local static runs its initialiser once even when threads race here, so a failed
    // setup is also remembered for later workers.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

TransferWorker::TransferWorker() {
    if (!InitialiseCurl())
        return;
    multi_ = curl_multi_init();
    if (multi_ != nullptr)
        thread_ = std::thread([this] { Run(); });
}

TransferWorker::~TransferWorker() {
    {
        // Setting the flag under the mutex splits callers cleanly: work is either queued before it
        // and picked up, or sees it and is turned away.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (thread_.joinable()) {
        Wake();
        thread_.join();
    }
    // Whatever the thread did not take (or all of it, if it never ran).
    std::vector<std::unique_ptr<TransferJob>> jobs;
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        jobs.swap(incoming_);
        tasks.swap(posted_);
    }
    for (auto& job : jobs) job->Abandon();
    for (auto& task : tasks) task();
    if (multi_ != nullptr)
        curl_multi_cleanup(multi_);
}

void TransferWorker::Add(std::unique_ptr<TransferJob> job) {
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        if (IsStarted() && !stopping_) {
            incoming_.push_back(std::move(job));
            queued = true;
        }
    }
    // The outcome is carried out of the locked block because Abandon or a task may call back into
    // Add or Post, and the mutex is not recursive.
    if (queued) {
        Wake();
    } else {
        job->Abandon();
    }
}

void TransferWorker::Post(std::function<void()> task) {
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        if (IsStarted() && !stopping_) {
            posted_.push_back(std::move(task));
            queued = true;
        }
    }
    if (queued) {
        Wake();
    } else {
        task();
    }
}

void TransferWorker::Wake() {
    if (multi_ != nullptr)
        curl_multi_wakeup(multi_);
}

void TransferWorker::Run() {
    std::vector<std::function<void()>> tasks;
    for (;;) {
        bool stop = false;
        {
            std::lock_guard lock(mutex_);
            // Read before the queues are taken: once the flag is set nothing more can be queued,
            // so the last round gets everything.
            stop = stopping_;
        }
        TakeNewWork(tasks);
        for (auto& task : tasks) task();
        // TakeNewWork swaps this vector with the posted queue, so tasks left in it would go back
        // and run twice.
        tasks.clear();
        if (stop)
            break;

        DropCancelled();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        FinishDone();
        // A wakeup sent before the poll begins still makes it return at once, so work queued since
        // TakeNewWork does not wait out the timeout.
        curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (auto& job : running_) {
        curl_multi_remove_handle(multi_, job->GetHandle());
        job->Abandon();
    }
    running_.clear();
}

void TransferWorker::TakeNewWork(std::vector<std::function<void()>>& tasks) {
    std::vector<std::unique_ptr<TransferJob>> jobs;
    {
        std::lock_guard lock(mutex_);
        jobs.swap(incoming_);
        tasks.swap(posted_);
    }
    for (auto& job : jobs) {
        if (curl_multi_add_handle(multi_, job->GetHandle()) != CURLM_OK) {
            // A handle libcurl refuses still gets an ending, and the job is then freed with the
            // local vector.
            job->Finish(CURLE_FAILED_INIT);
            continue;
        }
        running_.push_back(std::move(job));
    }
}

void TransferWorker::DropCancelled() {
    for (auto it = running_.begin(); it != running_.end();) {
        if ((*it)->IsCancelRequested()) {
            curl_multi_remove_handle(multi_, (*it)->GetHandle());
            (*it)->Abandon();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

void TransferWorker::FinishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both values are copied out first, as removing the handle invalidates the message.
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto it = std::find_if(running_.begin(), running_.end(),
                                     [handle](const auto& job) { return job->GetHandle() == handle; });
        if (it == running_.end())
            continue;
        std::unique_ptr<TransferJob> job = std::move(*it);
        running_.erase(it);
        curl_multi_remove_handle(multi_, handle);
        job->Finish(result);
    }
}

}  // namespace platform
