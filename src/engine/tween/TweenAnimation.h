#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Named animations carried by an object, played by name (a button's pulse, a label's "Scale" on a cut
// and "miss" on a miss). Each animation is a recipe that makes one tween of the object when played,
// so its start values are read as it starts.
//
// Restart puts the object back where it stood when that animation was first played (its local
// position, rotation and scale, or what the animation's own `rewind` restores) and plays it again;
// Play leaves a running animation alone. With `autoPlay` every animation restarts whenever the
// component becomes enabled and active. Disabling it kills what runs (where it is).
class TweenAnimation final : public Component {
public:
    using Recipe = std::function<Tween(GameObject& object)>;

    bool autoPlay = false;

    // Adds or replaces the animation `id`. `rewind`, when given, restores what the tween changes
    // besides the transform (a colour, a fill) before a restart.
    void Add(std::string id, Recipe recipe, std::function<void()> rewind = {});
    bool Has(std::string_view id) const;

    // Plays `id` unless it is running; an unknown id does nothing.
    void Play(std::string_view id);
    // Every animation, in the order they were added.
    void Play();
    void Restart(std::string_view id);
    void Restart();
    // Jumps every running animation to its end (completion callbacks run).
    void Complete();
    // Stops every running animation where it is.
    void Kill();
    bool IsPlaying(std::string_view id) const;
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct StartPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Animation {
        std::string id;
        Recipe recipe;
        std::function<void()> rewind;
        std::optional<StartPose> start;  // taken when first played
        Tween running;
    };
    Animation* Find(std::string_view id);
    const Animation* Find(std::string_view id) const;
    void Start(Animation& animation);
    void Rewind(Animation& animation);

    std::vector<Animation> animations_;
};

}  // namespace engine
