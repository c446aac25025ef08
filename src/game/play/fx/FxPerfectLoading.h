#pragma once
#include "engine/scene/Component.h"
#include "play/node/TimingRing.h"

namespace engine {
class ParticleSystem;
}

// The timing ring around a node before its perfect moment. Its three particle systems (the two
// halves and the centre, the last two children of the first) run their course in 1 s at simulation
// speed 1; Init stretches them to any duration by their simulation speed.
class FxPerfectLoading : public engine::Component, public TimingRing {
public:
    engine::ParticleSystem* fxSlide = nullptr;
    engine::ParticleSystem* fxSlide2 = nullptr;
    engine::ParticleSystem* fxCenter = nullptr;

    // The simulation speed for a ring of `seconds`; a duration that is not above 0 (or not a
    // number) counts as 1 s.
    static float SpeedFor(float seconds);

    // Starts the ring afresh so it completes in `seconds`.
    void Init(float seconds) override;
};
