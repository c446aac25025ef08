#pragma once
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSettings.h"

#include <vector>

namespace engine {

// One live particle. Position and velocity are in the simulation space (the emitter's for local
// systems, the scene's for world ones); size is the quad's side before the size curve.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    float angularVelocity = 0.0f;
    Color startColor = Color::White();

    float NormalizedAge() const { return age / lifetime; }
};

// Where the emitter is when particles are born: world systems place their newborns through it
// (position, rotation, uniform scale); local systems ignore it.
struct EmitterPose {
    Vector3 position;
    Quaternion rotation;
    float scale = 1.0f;
};

// The simulation of a particle system, apart from any scene or renderer: emission by rate and
// bursts over the cycle, the shapes, motion under gravity and drag, ageing and death. Time comes in
// through Step only, so tests drive it step by step.
//
// States: stopped (nothing emitted, particles left to die), playing and emitting, playing with the
// emission over (a finished cycle that does not loop; it stops being "playing" once its last particle
// is gone).
class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {});

    ParticleSettings& GetSettings() { return settings_; }
    const ParticleSettings& GetSettings() const { return settings_; }

    // Starts a cycle from its beginning (after the start delay), unless one is already playing.
    void Play();
    // Ends the emission; with `clear` the live particles go at once too.
    void Stop(bool clear);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    // Emits `count` particles now, whether playing or not (up to the maximum).
    void Emit(int count, const EmitterPose& pose = {});
    // Advances by `dt` seconds of simulation time (already multiplied by the simulation speed).
    void Step(float dt, const EmitterPose& pose = {});

    const std::vector<Particle>& GetParticles() const { return particles_; }
    size_t GetParticleCount() const { return particles_.size(); }
    float GetTime() const { return time_; }  // seconds into the current cycle
    void SetSeed(uint32_t seed) { random_.Seed(seed); }

private:
    void EmitOverSpan(float from, float to, float stepEnd, const EmitterPose& pose);
    void FireBursts(float to, float stepEnd, const EmitterPose& pose);
    void Spawn(const EmitterPose& pose, float preAge);
    void ShapePoint(Vector3& position, Vector3& direction);
    void Advance(Particle& particle, float dt) const;

    ParticleSettings settings_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    std::vector<int> burstsFired_;  // per burst, cycles fired in the current loop
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
