#pragma once
#include "engine/Object.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The progress of a scene load. `progress` climbs to 1 and `isDone` turns true in the frame the new
// scene becomes active.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
};

// Loads scenes by name from registered builders. A load takes a few frames: it is requested, then
// prepared over the next frames, then activated at the start of a frame: every object of the old
// active scene is destroyed (persistent objects stay), the builder fills the new scene (its objects
// wake and enable as they are made), and the scene-loaded listeners run, before any new object starts.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    // Frames between the request and the activation; a real load spends them building content.
    static constexpr int kLoadFrames = 3;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }

    // Starts loading `name`; an unknown name is logged and yields nullptr. A newer request replaces a
    // pending one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at once, inside the current call (start-up and tools).
    bool LoadSceneNow(const std::string& name);

    Scene& GetActiveScene() { return *active_; }
    Scene& GetPersistentScene() { return *persistent_; }

    // The listener lives as long as `owner` does.
    void AddSceneLoadedListener(const Object& owner, LoadedListener listener);

    // Called by the engine once per frame, before the fixed steps.
    void Tick();

private:
    void Activate(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Scene>> retired_;  // unloaded scenes, kept so stale references stay valid
    std::shared_ptr<AsyncOperation> pending_;
    int pendingFrames_ = 0;
    int nextId_ = 1;
    std::vector<std::pair<ObjectHandle, LoadedListener>> loadedListeners_;
};

}  // namespace engine
