#pragma once
#include <string>

namespace engine {

// A loaded scene: a name and the game objects whose roots belong to it. Objects marked to survive
// scene loads live in the persistent scene, which is never unloaded.
class Scene {
public:
    Scene(std::string name, int id) : name_(std::move(name)), id_(id) {}

    const std::string& GetName() const { return name_; }
    int GetId() const { return id_; }  // unique per load, so a reloaded scene is a new scene
    bool IsLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    std::string name_;
    int id_;
    bool loaded_ = false;
};

}  // namespace engine
