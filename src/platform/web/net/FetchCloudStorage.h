#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/net/CloudStorage.h"

namespace platform::web {

// The cloud file store in the browser: each object comes by fetch from the bucket's http(s) address
// (or one relative to the page), its bytes counted as they arrive. The same guarantees as the
// desktop's store: an HTTP error status, an empty body, a body past its size cap, or a size or SHA-256
// (the browser's digest) that differs from the expected one is a fault; the file appears under its
// name, whole, only after the transfer succeeded (written to a partial file in browser storage, then
// renamed), and browser storage is asked to keep it. Answers arrive on the thread that asked (the
// game's), from its event loop between frames.
class FetchCloudStorage final : public engine::CloudStorage {
public:
    explicit FetchCloudStorage(std::string bucket);
    ~FetchCloudStorage() override;  // abandons running transfers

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

    // For the page only: a transfer's progress and its end.
    struct Transfer;
    void OnProgress(int id, double received, double total);
    void OnDone(int id, const char* bytes, double length, int status, const char* sha256, const char* error);
    void OnProbe(int id, bool reachable);

    static constexpr int64_t kMaxObjectBytes = int64_t{256} << 20;

private:
    std::string bucket_;
    int nextId_ = 1;
    std::map<int, std::unique_ptr<Transfer>> transfers_;
    std::map<int, std::function<void(bool)>> probes_;
};

}  // namespace platform::web
