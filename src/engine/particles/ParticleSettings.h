#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A value picked between `min` and `max` (uniformly) each time one is needed; equal ends are a constant.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    constexpr MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as one
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    constexpr float Lerp(float t) const { return min + (max - min) * t; }
};

// A piecewise-linear curve over a particle's life (time 0 at birth, 1 at death). Keys sorted by time;
// before the first and after the last key the end values hold. No keys: 1 everywhere.
struct ParticleCurve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;

    float Evaluate(float t) const;
    static ParticleCurve Linear(float from, float to) { return {{{0.0f, from}, {1.0f, to}}}; }
};

// A piecewise-linear colour ramp over a particle's life, multiplied into its start colour. No keys:
// white everywhere.
struct ParticleGradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float t) const;
    // Full colour that fades out over the last part of the life (from `fadeFrom` to 1).
    static ParticleGradient FadeOut(float fadeFrom = 0.0f) {
        return {{{0.0f, Color::White()}, {fadeFrom, Color::White()}, {1.0f, Color::White().WithAlpha(0.0f)}}};
    }
};

// Where new particles start and which way they fly, in the emitter's space (x right, y up, z away
// from the camera). Directions point away from the centre for circle and sphere, along the axis (+y)
// for cone, box and line.
enum class ParticleShapeType {
    Point,   // at the origin, flying in a random direction in the x-y plane
    Circle,  // in the x-y plane, `radius`
    Sphere,  // `radius`
    Cone,    // from a disc of `radius` in the x-z plane, spreading `angle` degrees about +y
    Box,     // inside `boxSize` centred on the origin
    Line,    // along x, `length` long, centred on the origin
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 0.0f;
    float angle = 25.0f;    // cone half-angle, degrees
    float arc = 360.0f;     // circle: degrees of the arc used, from +x counter-clockwise
    bool fromEdge = false;  // circle and sphere: start on the rim rather than inside
    Vector3 boxSize{1.0f, 1.0f, 0.0f};
    float length = 1.0f;
    float randomizeDirection = 0.0f;  // 0: the shape's direction; 1: any direction
};

// A number of particles at a moment of each cycle, repeated `cycles` times `interval` seconds apart.
struct ParticleBurst {
    float time = 0.0f;
    MinMax count{10.0f};
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were born
};

enum class ParticleRenderMode {
    Billboard,  // a square facing the camera, turned by the particle's rotation
    Stretched,  // long along the particle's motion on screen (sparks, streaks)
};

// Everything a particle system is made of. Units are scene units (seconds, units per second) in the
// world and canvas units under a canvas.
struct ParticleSettings {
    // Main
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;  // plays whenever the component becomes enabled and active
    float startDelay = 0.0f;
    MinMax startLifetime{1.0f};
    MinMax startSpeed{1.0f};
    MinMax startSize{0.2f};
    MinMax startRotation{0.0f};    // degrees
    MinMax angularVelocity{0.0f};  // degrees per second
    Color startColorMin = Color::White();
    Color startColorMax = Color::White();  // each particle picks between the two
    Vector3 gravity{};                     // units per second², in the simulation space
    float drag = 0.0f;                     // fraction of speed lost per second
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;  // keeps running while the game is paused
    uint32_t randomSeed = 1;

    // Emission
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    // Over the lifetime
    ParticleGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;
    ParticleCurve speedOverLifetime;  // multiplies the velocity when moving

    // Look
    std::string sprite;  // by name in the SpriteLibrary; unknown: a plain quad
    BlendMode blend = BlendMode::Additive;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 3.0f;  // stretched: length as a multiple of the size
    float speedScale = 0.0f;   // stretched: extra length per unit of speed
};

}  // namespace engine
