#pragma once
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class TweenAnimation;
}  // namespace engine

// Plays a particle effect when a song is started from a menu (OnClickPlay), while enabled.
class PlayFxControl : public engine::Component {
public:
    engine::ParticleSystem* PlayFx = nullptr;
    engine::TweenAnimation* bgfx = nullptr;  // carried for the scene; not driven

    // OnClickPlay: shows the effect's object if hidden and plays it.
    void OnClickPlayfx();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
