#include "play/fx/FxPerfectLoading.h"

#include "engine/particles/ParticleSystem.h"

float FxPerfectLoading::SpeedFor(float seconds) {
    return seconds > 0.0f ? 1.0f / seconds : 1.0f;
}

void FxPerfectLoading::Init(float seconds) {
    const float speed = SpeedFor(seconds);
    for (engine::ParticleSystem* system : {fxSlide, fxSlide2, fxCenter})
        if (system)
            system->simulationSpeed = speed;
    if (fxSlide) {
        // A ring reused from the pool starts from its beginning, not from where it was left.
        fxSlide->Stop(true, true);
        fxSlide->Play();
    }
}
