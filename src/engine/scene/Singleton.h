#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The singleton rule: the first instance to wake becomes `instance`; a later one destroys its own
// object. Use as `class GameManager : public engine::Singleton<GameManager>` and call
// `if (!ClaimInstance()) return;` first thing in Awake. `instance` is cleared when the instance goes,
// so it never points at a destroyed component.
template <class T>
class Singleton : public Component {
public:
    static inline T* instance = nullptr;

    ~Singleton() override { ReleaseInstance(); }

protected:
    // Returns false for a second instance, whose game object is then destroyed. With `persistent`,
    // the winner survives scene loads.
    bool ClaimInstance(bool persistent = false) {
        if (instance && instance != static_cast<T*>(this) && instance->IsAlive() && !instance->IsDestroying()) {
            Destroy(&GetGameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        claimedBy_ = this;
        if (persistent) DontDestroyOnLoad(&GetGameObject());
        return true;
    }

    // Play-scene singletons clear `instance` as soon as they are destroyed.
    void ReleaseInstance() {
        if (claimedBy_ == this) {
            instance = nullptr;
            claimedBy_ = nullptr;
        }
    }

private:
    // The claimant as its base, so the destructor can compare without casting down to a T that is
    // already gone.
    static inline Singleton* claimedBy_ = nullptr;
};

}  // namespace engine
