#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template for game objects: a name and a builder that fills a fresh object with components and
// children (scene builders make these). Copies of a prefab are the same template: they share an id,
// which is how object pools tell templates apart.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;  // no template: instantiating it fails (logged)
    Prefab(std::string name, Builder build);

    bool IsValid() const { return static_cast<bool>(state_); }
    const std::string& GetName() const;
    uint64_t GetId() const { return state_ ? state_->id : 0; }

    // Makes a copy named after the template under `parent` (a root of the active scene when null), at
    // the world `position` and `rotation`. The builder runs while the copy is inactive, so the copy's
    // components wake and enable once, when it is complete and placed. A builder that throws is
    // logged, its partial copy destroyed, and null returned.
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

private:
    struct State {
        uint64_t id;
        std::string name;
        Builder build;
    };
    std::shared_ptr<const State> state_;
};

inline GameObject* Instantiate(const Prefab& prefab, Vector3 position = {}, Quaternion rotation = {},
                               Transform* parent = nullptr) {
    return prefab.Instantiate(position, rotation, parent);
}

}  // namespace engine
