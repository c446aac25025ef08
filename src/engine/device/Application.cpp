/*
 * Holds one process-wide folder path behind a mutex; the getter copies it under the lock, so a
 * later change can't disturb a caller's value.
 */
#include "engine/device/Application.h"

#include <mutex>

namespace engine {
namespace {

std::mutex pathMutex;
std::filesystem::path persistentDataPath;

}  // namespace

std::filesystem::path Application::GetPersistentDataPath() {
    std::lock_guard lock(pathMutex);
    return persistentDataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
    std::lock_guard lock(pathMutex);
    persistentDataPath = std::move(folder);
}

}  // namespace engine
