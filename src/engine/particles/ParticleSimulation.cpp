/*
 * Advances a particle system through time: it ages and moves live particles, removes the dead and
 * emits new ones. Step walks the cycle clock in spans, passing each to EmitOverSpan for the steady
 * rate and then to FireBursts. Both create particles through Spawn, which takes a start point and
 * direction from ShapePoint and uses Advance to catch a newborn up to the end of the step. All
 * random values come from one generator, so adding, dropping or reordering a draw changes every
 * particle after it.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

Vector3 PlaneDirection(float radians) {
    return {std::cos(radians), std::sin(radians), 0.0f};
}

Color LerpColor(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// Piecewise-linear lookup over keys sorted by time: `value(key)` reads a key, `lerp` blends two.
template <class Key, class Value, class Lerp>
auto EvaluateKeys(const std::vector<Key>& keys, float t, Value value, Lerp lerp) {
    // `keys` must not be empty, since front() is read at once; both callers return their default
    // first. Two keys sharing a time make a jump: the earlier one's value holds at that time, the
    // later one's just after it.
    if (t <= keys.front().time)
        return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t <= b.time) {
            const Key& a = keys[i - 1];
            float span = b.time - a.time;
            return span > 0.0f ? lerp(value(a), value(b), (t - a.time) / span) : value(b);
        }
    }
    return value(keys.back());
}

}  // namespace

float ParticleCurve::Evaluate(float t) const {
    if (keys.empty())
        return 1.0f;
    return EvaluateKeys(
        keys, t, [](const Key& k) { return k.value; },
        [](float a, float b, float f) { return a + (b - a) * f; });
}

Color ParticleGradient::Evaluate(float t) const {
    if (keys.empty())
        return Color::White();
    return EvaluateKeys(
        keys, t, [](const Key& k) { return k.color; }, LerpColor);
}

// The seed is read from settings_, not from the moved-from parameter, which works because
// settings_ is declared before random_.
ParticleSimulation::ParticleSimulation(ParticleSettings settings)
    : settings_(std::move(settings)), random_(settings_.randomSeed) {}

void ParticleSimulation::Play() {
    // A finished cycle whose particles are still dying is playing but not emitting, so it passes
    // this test and restarts with those particles kept. The generator is not reseeded, so a replay
    // differs from the first run.
    if (playing_ && emitting_)
        return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, settings_.startDelay);
    rateCarry_ = 0.0f;
    burstsFired_.assign(settings_.bursts.size(), 0);
}

void ParticleSimulation::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSimulation::Emit(int count, const EmitterPose& pose) {
    for (int i = 0; i < count; ++i) Spawn(pose, 0.0f);
}

void ParticleSimulation::Step(float dt, const EmitterPose& pose) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0.0f))
        return;
    // Existing particles first, so newborns of this step are aged only by their part of it.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and `i` stays put, so the moved one is still aged in
            // this step. Removal is cheap but does not keep the particles in birth order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        Advance(p, dt);
        ++i;
    }

    if (playing_ && emitting_) {
        // Whatever the start delay does not use goes to the cycle: a delay of 0.3 and a step of
        // 0.5 leave 0.2 s of emission.
        float left = dt;
        if (delayLeft_ > 0.0f) {
            float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        // The floor gives every cycle some length for the loop to consume, and the guard limits
        // one step to 64 spans.
        const float duration = std::max(settings_.duration, 1e-3f);
        // A long step may cross several cycles of a looping system; each is emitted in turn.
        for (int guard = 0; left > 0.0f && emitting_ && guard < 64; ++guard) {
            float from = time_;
            float to = std::min(time_ + left, duration);
            // A remainder below the cycle clock's resolution (the rounding of `left -= to - from`)
            // moves nothing: no rate span, no burst not yet fired.
            if (to <= from)
                break;
            // With duration 1, time 0.8 and a step of 0.5, the spans are 0.8 to 1.0 (stepEnd 1.3)
            // and, when looping, 0 to 0.3 (stepEnd 0.3). A particle born at 0.9 is therefore 0.4 s
            // old when the step ends.
            float stepEnd = time_ + left;  // where this step ends on the cycle's clock
            EmitOverSpan(from, to, stepEnd, pose);
            FireBursts(to, stepEnd, pose);
            left -= to - from;
            time_ = to;
            if (time_ >= duration) {
                if (settings_.looping) {
                    time_ = 0.0f;
                    // Bursts may fire again in the new cycle, while rateCarry_ is left alone so
                    // the rate runs evenly across the seam.
                    burstsFired_.assign(settings_.bursts.size(), 0);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty())
        playing_ = false;
}

void ParticleSimulation::EmitOverSpan(float from, float to, float stepEnd, const EmitterPose& pose) {
    if (settings_.rateOverTime <= 0.0f || to <= from)
        return;
    // At 10 per second, a span of 0.25 s owes 2.5: two are born and 0.5 is carried, so the next
    // such span yields three.
    float owed = rateCarry_ + settings_.rateOverTime * (to - from);
    // The small allowance keeps rounding in the sum of many short steps from losing a particle.
    int count = static_cast<int>(owed + 1e-3f);
    // The allowance can round the count up past what is owed, and the clamp stops that from
    // becoming a negative carry.
    rateCarry_ = std::max(0.0f, owed - static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        // Births sit at the middle of equal slices, so two particles fall at 1/4 and 3/4 of the
        // span instead of in a clump.
        float bornAt = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        Spawn(pose, stepEnd - bornAt);
    }
}

void ParticleSimulation::FireBursts(float to, float stepEnd, const EmitterPose& pose) {
    // Settings can be edited during play, so the counters are fitted to the present number of
    // bursts.
    burstsFired_.resize(settings_.bursts.size(), 0);
    for (size_t b = 0; b < settings_.bursts.size(); ++b) {
        const ParticleBurst& burst = settings_.bursts[b];
        int& fired = burstsFired_[b];
        const int cycles = std::max(1, burst.cycles);
        while (fired < cycles) {
            float at = burst.time + static_cast<float>(fired) * std::max(burst.interval, 0.0f);
            // A burst exactly at `to` fires now; its counter keeps the next span, which starts at
            // that same time, from firing it again.
            if (at > to)
                break;
            int count = static_cast<int>(std::lround(burst.count.Lerp(random_.Value())));
            for (int i = 0; i < count; ++i) Spawn(pose, std::max(0.0f, stepEnd - at));
            ++fired;
        }
    }
}

void ParticleSimulation::ShapePoint(Vector3& position, Vector3& direction) {
    const ParticleShape& shape = settings_.shape;
    switch (shape.type) {
        case ParticleShapeType::Point:
            position = {};
            direction = PlaneDirection(random_.Value() * kTwoPi);
            break;
        case ParticleShapeType::Circle: {
            float angle = random_.Value() * shape.arc * Mathf::Deg2Rad;
            direction = PlaneDirection(angle);
            // sqrt keeps the points even over the disc's area
            float r = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(random_.Value());
            position = direction * r;
            break;
        }
        case ParticleShapeType::Sphere: {
            // A uniform z with a matching ring radius (z 0.6 gives 0.8) spreads directions evenly
            // over the sphere; the cube root below does the same for its volume.
            float z = random_.Range(-1.0f, 1.0f);
            float angle = random_.Value() * kTwoPi;
            float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {ring * std::cos(angle), ring * std::sin(angle), z};
            float r = shape.fromEdge ? shape.radius : shape.radius * std::cbrt(random_.Value());
            position = direction * r;
            break;
        }
        case ParticleShapeType::Cone: {
            float around = random_.Value() * kTwoPi;
            float spread = std::sqrt(random_.Value());
            float r = shape.radius * spread;
            position = {r * std::cos(around), 0.0f, r * std::sin(around)};
            // Directions fan out from the axis in proportion to how far out on the disc they start.
            float tilt = shape.angle * Mathf::Deg2Rad * (shape.radius > 0.0f ? spread : random_.Value());
            direction = {std::sin(tilt) * std::cos(around), std::cos(tilt),
                         std::sin(tilt) * std::sin(around)};
            break;
        }
        case ParticleShapeType::Box:
            // Braces evaluate left to right, which fixes the order of the x, y and z draws.
            position = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x,
                        random_.Range(-0.5f, 0.5f) * shape.boxSize.y,
                        random_.Range(-0.5f, 0.5f) * shape.boxSize.z};
            direction = Vector3::Up();
            break;
        case ParticleShapeType::Line:
            position = {random_.Range(-0.5f, 0.5f) * shape.length, 0.0f, 0.0f};
            direction = Vector3::Up();
            break;
    }
    if (shape.randomizeDirection > 0.0f) {
        Vector3 any = PlaneDirection(random_.Value() * kTwoPi);
        // A blend of two unit vectors is shorter than one, so it is normalized to keep the start
        // speed intact.
        direction =
            Vector3::LerpUnclamped(direction, any, std::min(shape.randomizeDirection, 1.0f)).Normalized();
    }
}

void ParticleSimulation::Spawn(const EmitterPose& pose, float preAge) {
    // A full system returns before any draw, so a refused particle does not advance the generator.
    if (static_cast<int>(particles_.size()) >= std::max(0, settings_.maxParticles))
        return;
    Particle p;
    Vector3 direction;
    ShapePoint(p.position, direction);
    p.velocity = direction * settings_.startSpeed.Lerp(random_.Value());
    // The minimum lifetime keeps NormalizedAge from dividing by zero.
    p.lifetime = std::max(settings_.startLifetime.Lerp(random_.Value()), 1e-3f);
    p.startSize = settings_.startSize.Lerp(random_.Value());
    p.rotation = settings_.startRotation.Lerp(random_.Value());
    p.angularVelocity = settings_.angularVelocity.Lerp(random_.Value());
    p.startColor = LerpColor(settings_.startColorMin, settings_.startColorMax, random_.Value());
    if (settings_.simulationSpace == ParticleSpace::World) {
        p.position = pose.position + pose.rotation * (p.position * pose.scale);
        p.velocity = pose.rotation * (p.velocity * pose.scale);
        p.startSize *= pose.scale;
    }
    if (preAge >= p.lifetime)
        return;  // born and gone within the step
    if (preAge > 0.0f) {
        // Age is set before Advance because the speed curve is read at the particle's current age.
        p.age = preAge;
        Advance(p, preAge);
    }
    particles_.push_back(p);
}

void ParticleSimulation::Advance(Particle& p, float dt) const {
    // Velocity is updated before position, so the move already includes this step's gravity and
    // drag.
    p.velocity += settings_.gravity * dt;
    if (settings_.drag > 0.0f)
        p.velocity *= std::max(0.0f, 1.0f - settings_.drag * dt);
    float speedFactor = settings_.speedOverLifetime.keys.empty()
                            ? 1.0f
                            : settings_.speedOverLifetime.Evaluate(p.NormalizedAge());
    // The speed curve scales only the distance moved, not the stored velocity, so its effect does
    // not compound from step to step.
    p.position += p.velocity * (speedFactor * dt);
    p.rotation += p.angularVelocity * dt;
}

}  // namespace engine
