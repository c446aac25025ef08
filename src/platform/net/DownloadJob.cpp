/*
 * Downloads one object into a temporary file and commits it only when the whole body has passed
 * its checks. Make prepares the file, the handle and the limits; libcurl then calls OnData for
 * each piece of the body and OnProgress for reports and cancelling. Finish sorts the outcome into
 * success, fault or cancel, with CheckFinishedTransfer judging the transfers libcurl calls good.
 * Every ending goes through Complete, which drops the temporary file on failure before it tells
 * the task.
 */
#include "platform/net/DownloadJob.h"

#include <algorithm>

#include "platform/net/CurlEasy.h"
#include "platform/net/Sha256.h"

namespace platform {

std::unique_ptr<DownloadJob> DownloadJob::Make(const std::string& url, const std::filesystem::path& localFile,
                                               const CurlStorageOptions& options,
                                               const engine::ExpectedObject& expected,
                                               std::shared_ptr<engine::StorageTask> task,
                                               engine::CloudStorage::ProgressCallback& progress,
                                               engine::CloudStorage::CompletedCallback& completed,
                                               std::string& error) {
    std::unique_ptr<DownloadJob> job(new DownloadJob());
    // The file comes first, so a target that cannot be written fails before any handle is made. On
    // each early return the job's destructor cleans up what exists so far.
    job->file_ = PartialFile::Create(localFile, error);
    if (!job->file_)
        return nullptr;
    job->easy_ = MakeEasyHandle(url, options, job->errorBuffer_);
    if (job->easy_ == nullptr) {
        error = "the transfer library could not start a transfer";
        return nullptr;
    }
    job->url_ = url;
    job->expected_ = expected;
    job->digest_ = std::make_unique<Sha256>();
    // An expected size can only lower the cap: 5 MB expected gives 5 MB, an unknown size gives the
    // configured maximum.
    job->capBytes_ = expected.size >= 0 ? std::min(expected.size, options.maxObjectBytes) : options.maxObjectBytes;
    if (expected.size >= 0) {
        // However the bytes trickle in, the whole transfer takes at most this long.
        const long limitMs =
            options.totalTimeBaseMs +
            static_cast<long>(expected.size * 1000 / std::max(options.slowestAverageBytesPerSecond, 1L));
        curl_easy_setopt(job->easy_, CURLOPT_TIMEOUT_MS, limitMs);
    }
    // Refuses a too large announced length early; OnData holds the same cap for a body whose
    // length is not announced.
    curl_easy_setopt(job->easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->capBytes_));
    job->task_ = std::move(task);
    job->progress_ = std::move(progress);
    job->completed_ = std::move(completed);
    // An HTTP error status ends the transfer before any of its body is taken for the song.
    curl_easy_setopt(job->easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(job->easy_, CURLOPT_WRITEFUNCTION, &DownloadJob::OnData);
    // libcurl keeps this raw pointer, so the job must outlive the transfer; moving the unique_ptr
    // does not change the address.
    curl_easy_setopt(job->easy_, CURLOPT_WRITEDATA, job.get());
    // libcurl leaves progress off by default, and without this OnProgress would not be called, nor
    // a cancel noticed there.
    curl_easy_setopt(job->easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(job->easy_, CURLOPT_XFERINFOFUNCTION, &DownloadJob::OnProgress);
    curl_easy_setopt(job->easy_, CURLOPT_XFERINFODATA, job.get());
    return job;
}

DownloadJob::~DownloadJob() {
    if (easy_ != nullptr)
        curl_easy_cleanup(easy_);
}

size_t DownloadJob::OnData(char* data, size_t size, size_t count, void* self) {
    auto* job = static_cast<DownloadJob*>(self);
    const size_t bytes = size * count;
    // Tested before writing, so the file never exceeds the cap: with 900 of 1000 bytes written, a
    // piece of 101 is refused whole.
    if (job->file_->GetBytesWritten() + static_cast<int64_t>(bytes) > job->capBytes_) {
        job->refusal_ = "the body is larger than the " + std::to_string(job->capBytes_) + " bytes expected";
        // Taking fewer bytes than offered ends the transfer with a write error, and refusal_ tells
        // Finish the true cause.
        return 0;
    }
    // Hashed as it arrives, so the finished file need not be read again.
    job->digest_->Add(data, bytes);
    return job->file_->Write(data, bytes) ? bytes : 0;  // anything else makes libcurl stop with a write error
}

int DownloadJob::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* job = static_cast<DownloadJob*>(self);
    // Finish then gets an error result, sees the cancel request and reports a cancel, not a fault.
    if (job->task_->IsCancelRequested())
        return 1;  // abort
    // libcurl also calls this when nothing has moved, so repeats of the same count are dropped.
    if (job->progress_ && now != job->lastReported_) {
        job->lastReported_ = now;
        // libcurl gives 0 for an unknown total, which is passed on as -1.
        job->progress_(static_cast<int64_t>(now), total > 0 ? static_cast<int64_t>(total) : -1);
    }
    return 0;
}

void DownloadJob::Finish(CURLcode result) {
    if (result != CURLE_OK) {
        // Asked before the error is examined, because a cancelled transfer also ends with an error
        // result.
        if (task_->IsCancelRequested()) {
            Abandon();
            return;
        }
        std::string why;
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            why = "HTTP status " + std::to_string(status);
        } else if (result == CURLE_WRITE_ERROR && !refusal_.empty()) {
            // The cap and a failed disk write both end as write errors; a recorded refusal singles
            // out the cap.
            why = refusal_;
        } else if (result == CURLE_FILESIZE_EXCEEDED) {
            why = "the announced length is larger than the " + std::to_string(capBytes_) + " bytes expected";
        } else if (result == CURLE_WRITE_ERROR && !file_->GetError().empty()) {
            why = file_->GetError();
        } else {
            why = DescribeCurlResult(result, errorBuffer_);
        }
        Complete(engine::TransferState::Faulted, url_ + ": " + why);
        return;
    }
    // Runs before Commit, so a short or wrong body is never committed.
    if (std::string why = CheckFinishedTransfer(); !why.empty()) {
        Complete(engine::TransferState::Faulted, url_ + ": " + why);
        return;
    }
    // A cancel that arrives after the last byte still counts up to this point; past Commit the
    // download succeeds.
    if (task_->IsCancelRequested()) {
        Abandon();
        return;
    }
    if (!file_->Commit()) {
        Complete(engine::TransferState::Faulted, file_->GetError());
        return;
    }
    // Gives the final count if OnProgress has not reported it yet, so the listener ends at the
    // full size.
    if (progress_ && file_->GetBytesWritten() != lastReported_) {
        progress_(file_->GetBytesWritten(), file_->GetBytesWritten());
    }
    Complete(engine::TransferState::Succeeded);
}

// A transfer libcurl counts as done may still not be the whole object.
std::string DownloadJob::CheckFinishedTransfer() {
    const char* scheme = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_SCHEME, &scheme);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // The comparison ignores case, as libcurl versions differ in how they spell the scheme. A file
    // transfer has no HTTP status, so the status test must not apply to it.
    const bool overHttp =
        scheme != nullptr && (curl_strequal(scheme, "http") || curl_strequal(scheme, "https"));
    // CURLOPT_FAILONERROR stops only at 400 and above, so an unfollowed 3xx, such as 304, is
    // caught here.
    if (overHttp && (status < 200 || status > 299))
        return "HTTP status " + std::to_string(status) + " is not a success";
    // Stays -1 when the server announced no length, which skips the comparison.
    curl_off_t announced = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    const int64_t received = file_->GetBytesWritten();
    if (announced >= 0 && received != static_cast<int64_t>(announced)) {
        return "received " + std::to_string(received) + " bytes of the announced " +
               std::to_string(announced);
    }
    // An empty body is a fault even when the expected size is 0.
    if (received == 0) {
        return "the body is empty";
    }
    if (expected_.size >= 0 && received != expected_.size) {
        return "received " + std::to_string(received) + " bytes where " + std::to_string(expected_.size) +
               " were expected";
    }
    if (!expected_.sha256.empty()) {
        if (const std::string digest = digest_->FinishHex(); digest != expected_.sha256) {
            return "the body's SHA-256 " + digest + " is not the expected " + expected_.sha256;
        }
    }
    return {};
}

void DownloadJob::Abandon() {
    Complete(engine::TransferState::Canceled, {});
}

// The error is taken by value because Finish passes the file's own message, which must outlast the
// reset of file_.
void DownloadJob::Complete(engine::TransferState state, std::string error) {
    if (state != engine::TransferState::Succeeded)
        file_.reset();  // removes the temporary file first
    // If the task was already completed, the callback is not called a second time.
    if (task_->Complete(state, std::move(error)) && completed_)
        completed_(*task_);
}

}  // namespace platform
