#pragma once
#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

// A particle effect on a game object. The simulation runs in Update on game time (or real time with
// `useUnscaledTime`) times `simulationSpeed`. In the world the WorldRenderer draws it as camera-facing
// quads; on an object with a RectTransform (under a canvas) a ParticleGraphic draws it in canvas
// units instead.
//
// Play, Stop and Clear act on the particle systems of the object's children too (unless asked not
// to), so an effect made of several systems starts and ends as one. With `playOnAwake` it plays each
// time it becomes enabled and active; disabling it stops it and clears its particles.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : simulation_(std::move(settings)) {}

    float simulationSpeed = 1.0f;

    ParticleSettings& GetSettings() { return simulation_.GetSettings(); }
    const ParticleSettings& GetSettings() const { return simulation_.GetSettings(); }

    void Play(bool withChildren = true);
    // Stops emitting; with `clear` the live particles go at once, else they finish their lives.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Playing, or (with children) any child system playing.
    bool IsPlaying(bool withChildren = true) const;
    bool IsAlive(bool withChildren = true) const;
    void Emit(int count);
    void SetSeed(uint32_t seed) { simulation_.SetSeed(seed); }

    // Advances by `seconds` of simulation time now (tests, tools, warming an effect up).
    void Simulate(float seconds);

    const ParticleSimulation& GetSimulation() const { return simulation_; }
    size_t GetParticleCount() const { return simulation_.GetParticleCount(); }
    // Where the emitter stands for newborns of a world-space system.
    EmitterPose GetEmitterPose() const;

    // Set by a ParticleGraphic each time it draws: the emitter's pose in canvas units.
    void SetCanvasPose(const EmitterPose& pose) { canvasPose_ = pose; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEachChild(F&& action) const;
    // The test on this system's simulation, else (with children) on any child's.
    template <class F>
    bool AnyOf(bool withChildren, F&& test) const;

    ParticleSimulation simulation_;
    std::optional<EmitterPose> canvasPose_;
};

}  // namespace engine
