#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/net/ExpectedObject.h"
#include "engine/net/StorageReference.h"

namespace engine {

// The answer of the store's dependency check: whether it can serve transfers at all.
enum class DependencyStatus {
    Available,
    UnavailableInvalid,  // the store's address is not one it can serve (unknown protocol, malformed)
    UnavailableOther,    // the transfer library could not start
};
std::string_view GetDependencyStatusName(DependencyStatus status);

enum class TransferState { Running, Succeeded, Faulted, Canceled };

// One transfer, shared by the store that completes it and the caller that may abandon it. Every
// member is safe to call from any thread.
class StorageTask {
public:
    explicit StorageTask(std::function<void()> onCancel = {}) : onCancel_(std::move(onCancel)) {}

    TransferState GetState() const { return state_.load(); }
    bool IsCompleted() const { return GetState() != TransferState::Running; }
    bool IsFaulted() const { return GetState() == TransferState::Faulted; }
    bool IsCanceled() const { return GetState() == TransferState::Canceled; }
    // Why the transfer faulted; empty unless it did.
    std::string GetError() const;

    // Asks the store to abandon the transfer. It then completes as Canceled, unless it had completed
    // already; its partial data is thrown away either way.
    void Cancel();
    bool IsCancelRequested() const { return cancelRequested_.load(); }

    // The store's side: the first completion counts; later ones are ignored and return false.
    bool Complete(TransferState state, std::string error = {});

private:
    std::atomic<TransferState> state_{TransferState::Running};
    std::atomic<bool> cancelRequested_{false};
    mutable std::mutex mutex_;
    std::string error_;
    std::function<void()> onCancel_;  // wakes the store's thread
};

// The cloud file store, as the game uses it: check that it can work, then copy one named object to a
// local file, with progress reports. The platform installs the default instance at start and keeps
// it alive until every component that holds it is gone.
//
// Threading: call from any thread. Answers (the dependency check, progress, completion,
// reachability) arrive on the store's own thread; they must only hand data over, never touch the
// game.
class CloudStorage {
public:
    // Bytes received so far and the object's total size (-1 while unknown).
    using ProgressCallback = std::function<void(int64_t bytesTransferred, int64_t totalBytes)>;
    using CompletedCallback = std::function<void(const StorageTask& task)>;

    virtual ~CloudStorage() = default;

    static CloudStorage* GetDefaultInstance();
    // Returns the instance installed before; nullptr uninstalls.
    static CloudStorage* SetDefaultInstance(CloudStorage* storage);

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) = 0;

    // The store's root: its bucket address.
    virtual StorageReference GetRootReference() const = 0;

    // Copies `object` to `localFile`. The file appears, whole, only when the transfer succeeded and
    // delivered what `expected` says; a transfer that faults or is cancelled leaves nothing under that
    // name. `progress` may be empty. `completed` runs once, after the task's state is final. An
    // invalid reference faults at once.
    virtual std::shared_ptr<StorageTask> GetFileAsync(const StorageReference& object,
                                                      const std::filesystem::path& localFile,
                                                      ProgressCallback progress, CompletedCallback completed,
                                                      const ExpectedObject& expected = {}) = 0;

    // Why `localFile` is not the object `expected` describes (missing or unreadable, another size,
    // another SHA-256), or empty when it is. Reads the whole file when a digest is expected, on the
    // calling thread.
    virtual std::string CheckLocalFile(const std::filesystem::path& localFile,
                                       const ExpectedObject& expected) const = 0;

    // Removes what transfers into `folder` left behind when the process was killed midway. Call only
    // while no transfer writes into that folder (at start).
    virtual int RemovePartialFiles(const std::filesystem::path& folder) = 0;

    // Whether the store can be reached now, as a short real check of `object`'s server (or folder,
    // for a local store): any answer from the server counts, its status does not.
    virtual void CheckReachabilityAsync(const StorageReference& object,
                                        std::function<void(bool reachable)> answer) = 0;
};

}  // namespace engine
