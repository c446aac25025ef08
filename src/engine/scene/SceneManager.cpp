/*
 * Replaces the active scene with a newly built one, either at once or some frames after a request.
 * Both ways end in Activate, which clears and retires the old scene, runs the builder and then
 * calls the listeners. Tick counts the frames of a pending request and reports its progress.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)), active_(std::make_unique<Scene>("", 1)) {
    persistent_->loaded_ = true;
    active_->loaded_ = true;
    // Ids 0 and 1 went to the two scenes made above.
    nextId_ = 2;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no such scene");
        return nullptr;
    }
    pending_ = std::make_shared<AsyncOperation>();
    pending_->sceneName = name;
    pendingFrames_ = 0;
    return pending_;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no such scene");
        return false;
    }
    Activate(name);
    return true;
}

void SceneManager::AddSceneLoadedListener(const Object& owner, LoadedListener listener) {
    loadedListeners_.emplace_back(owner.GetHandle(), std::move(listener));
}

void SceneManager::Tick() {
    if (!pending_) return;
    ++pendingFrames_;
    // With kLoadFrames at 3, progress reads 0.3, 0.6 and 0.9; the fourth tick is capped at 0.9 and
    // goes on to activate.
    pending_->progress = std::min(0.9f, 0.9f * static_cast<float>(pendingFrames_) / kLoadFrames);
    if (pendingFrames_ <= kLoadFrames) return;
    // Emptied before activation, so a load requested by the builder or a listener stays pending
    // instead of being lost.
    std::shared_ptr<AsyncOperation> done = std::move(pending_);
    Activate(done->sceneName);
    done->progress = 1.0f;
    done->isDone = true;
}

void SceneManager::Activate(const std::string& name) {
    Engine::Current().DestroySceneObjects(*active_);
    active_->loaded_ = false;
    retired_.push_back(std::move(active_));
    active_ = std::make_unique<Scene>(name, nextId_++);
    active_->loaded_ = true;
    Builder build = builders_[name];  // a copy: the builder may register scenes
    build(*active_);

    std::erase_if(loadedListeners_, [](const auto& l) { return !l.first.IsAlive(); });
    // A copy, so a listener may add others during the loop; those first run at the next
    // activation. Owners are checked again because an earlier listener may have ended one.
    auto listeners = loadedListeners_;
    for (auto& [owner, listener] : listeners)
        if (owner.IsAlive()) listener(*active_);
}

}  // namespace engine
