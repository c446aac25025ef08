/*
 * Holds the process-wide store pointer and the completion rules of a transfer task. Cancel() only
 * raises a flag and runs the hook; the state itself changes in Complete().
 */
#include "engine/net/CloudStorage.h"

namespace engine {
namespace {

std::atomic<CloudStorage*> defaultInstance{nullptr};

}  // namespace

std::string_view GetDependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

std::string StorageTask::GetError() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void StorageTask::Cancel() {
    // The exchange lets only the first call through, so the hook runs at most once.
    if (cancelRequested_.exchange(true) || IsCompleted())
        return;
    if (onCancel_)
        onCancel_();
}

bool StorageTask::Complete(TransferState state, std::string error) {
    std::lock_guard lock(mutex_);
    if (IsCompleted())
        return false;
    // The text is set before the state, so whoever sees a final state also finds its error.
    error_ = std::move(error);
    state_.store(state);
    return true;
}

CloudStorage* CloudStorage::GetDefaultInstance() {
    return defaultInstance.load();
}

CloudStorage* CloudStorage::SetDefaultInstance(CloudStorage* storage) {
    return defaultInstance.exchange(storage);
}

}  // namespace engine
