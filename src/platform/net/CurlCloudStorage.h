#pragma once
#include <string>

#include "engine/net/CloudStorage.h"
#include "platform/net/FileUrl.h"
#include "platform/net/TransferWorker.h"

namespace platform {

// Limits of the transfers. The defaults suit a phone's or a desktop's connection; tests shorten them.
struct CurlStorageOptions {
    std::string bucket;             // the root address: http://, https:// or file://
    long connectTimeoutMs = 15000;  // to reach the server (name lookup, TCP and TLS included)
    long lowSpeedLimitBytes = 512;  // a transfer slower than this many bytes per second ...
    long lowSpeedTimeSeconds = 20;  // ... for this long has stalled and faults
    long probeTimeoutMs = 3000;     // the whole reachability check
    int maxRedirects = 5;
    // No object is larger (its expected size caps it further): a server cannot fill the disk.
    int64_t maxObjectBytes = int64_t{256} << 20;
    // A transfer of an object of known size ends after this long plus the time its bytes take at
    // the slowest average rate still worth waiting for, so a trickle cannot hold a download forever.
    long totalTimeBaseMs = 30000;
    long slowestAverageBytesPerSecond = 16 * 1024;
};

// The cloud file store over libcurl: http and https with verified TLS certificates, and file for a
// local bucket. Redirects may lead to http or https only; an HTTP error status, an empty or short body,
// a stall, a transfer past its time limit, a body past its size cap, a length that differs from the
// announced one, or a size or SHA-256 that differs from the expected one is a fault. Transfers and answers run on
// one worker thread of the store's own.
class CurlCloudStorage final : public engine::CloudStorage {
public:
    explicit CurlCloudStorage(CurlStorageOptions options);
    ~CurlCloudStorage() override;  // abandons running transfers (their files are removed) and joins

    void CheckAndFixDependenciesAsync(std::function<void(engine::DependencyStatus)> answer) override;
    engine::StorageReference GetRootReference() const override;
    std::shared_ptr<engine::StorageTask> GetFileAsync(const engine::StorageReference& object,
                                                      const std::filesystem::path& localFile,
                                                      ProgressCallback progress, CompletedCallback completed,
                                                      const engine::ExpectedObject& expected = {}) override;
    std::string CheckLocalFile(const std::filesystem::path& localFile,
                               const engine::ExpectedObject& expected) const override;
    int RemovePartialFiles(const std::filesystem::path& folder) override;
    void CheckReachabilityAsync(const engine::StorageReference& object,
                                std::function<void(bool reachable)> answer) override;

    const CurlStorageOptions& GetOptions() const { return options_; }

private:
    CurlStorageOptions options_;
    TransferWorker worker_;
};

// The scheme of `url` in lower case ("https"), or empty when it is not a URL.
std::string GetUrlScheme(const std::string& url);
// The local path a file:// URL names, or empty when it names none.
std::filesystem::path GetFileUrlPath(const std::string& url);

}  // namespace platform
