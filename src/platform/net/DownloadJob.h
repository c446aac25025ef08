#pragma once
#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/CloudStorage.h"
#include "platform/net/CurlCloudStorage.h"
#include "platform/net/PartialFile.h"
#include "platform/net/TransferWorker.h"

namespace platform {

class Sha256;

// One object copied to one local file through a PartialFile: the file takes its name only when the
// transfer ended well, the server's status was a success, the length matched the announced one, and
// the body is what was expected (size and SHA-256, hashed as it arrives) and not empty.
class DownloadJob final : public TransferJob {
public:
    // nullptr with the reason in `error` when the job cannot be set up (the temporary file or the
    // handle cannot be made); the callbacks are then left untouched.
    static std::unique_ptr<DownloadJob> Make(const std::string& url, const std::filesystem::path& localFile,
                                             const CurlStorageOptions& options,
                                             const engine::ExpectedObject& expected,
                                             std::shared_ptr<engine::StorageTask> task,
                                             engine::CloudStorage::ProgressCallback& progress,
                                             engine::CloudStorage::CompletedCallback& completed,
                                             std::string& error);
    ~DownloadJob() override;

    CURL* GetHandle() override { return easy_; }
    bool IsCancelRequested() const override { return task_->IsCancelRequested(); }
    void Finish(CURLcode result) override;
    void Abandon() override;

private:
    DownloadJob() = default;
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    std::string CheckFinishedTransfer();
    void Complete(engine::TransferState state, std::string error = {});

    CURL* easy_ = nullptr;
    std::string url_;
    std::unique_ptr<PartialFile> file_;
    engine::ExpectedObject expected_;
    int64_t capBytes_ = 0;  // a body growing past this is refused
    std::unique_ptr<Sha256> digest_;
    std::shared_ptr<engine::StorageTask> task_;
    engine::CloudStorage::ProgressCallback progress_;
    engine::CloudStorage::CompletedCallback completed_;
    curl_off_t lastReported_ = -1;
    std::string refusal_;  // why OnData refused the body
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
