#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class ParticleSystem;
class TweenAnimation;
class Transform;
}  // namespace engine

// The goal line's look: it pulses on a cut, plays its miss animation on a miss, flashes when the
// theme asks, and keeps the depth the in-game camera reports. It judges nothing.
class GoalBeat : public engine::Component {
public:
    engine::TweenAnimation* newFx = nullptr;     // animations "Scale" (a cut) and "miss"
    engine::ParticleSystem* GrowBeat = nullptr;  // the pulse
    engine::Transform* PerPos = nullptr;         // only its depth is driven

    void GetZ(float posZ);        // UpdateZGoalEffectEvent
    void okSlice(int32_t index);  // PlayerSliceNodeEvent
    void okMiss();                // PlayerMissnodeEvent
    void okFc2();                 // ThemeUpdateEvent

protected:
    void OnEnable() override;
    void OnDisable() override;
};
