/*
 * Checks particle emission, ageing and motion on the bare simulation, then the scene component
 * that drives it from engine time. Simulation tests build settings, start with Play or Emit,
 * advance in small fixed steps and count what is alive. Component tests let the engine step frames
 * from a manual clock instead. Expected counts follow from rates, burst times and lifetimes, so
 * the settings are chosen to keep particle deaths away from the moments of counting.
 */
#include "engine/Engine.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// With no rate and no play on awake, particles come just from what a test adds itself: a burst, a
// rate or a call to Emit.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.rateOverTime = 0.0f;
    s.startLifetime = 1.0f;
    s.playOnAwake = false;
    return s;
}

void Advance(ParticleSimulation& sim, float seconds, float step = 0.01f) {
    // Rounding matters because a float quotient can land just under a whole number, and truncating
    // it would lose a step. 1.2 s at the default step is 120 steps.
    for (long i = std::lround(seconds / step); i > 0; --i) sim.Step(step);
}

}  // namespace

TEST(ParticleSimulationTest, RateAndBurstsEmitTheirCountsOverOneCycle) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        float lifetime;
        size_t expected;
    };
    // A burst lists its time, count, cycles and interval: {0.2, 10, 3, 0.1} fires at 0.2, 0.3 and
    // 0.4 s for 30 particles. The expected counts take a cycle of one second, the default that
    // Quiet leaves alone, so a rate of 20 plus a burst of 7 gives 27.
    const Case cases[] = {
        {"rate only", 50.0f, {}, 5.0f, 50},
        {"one burst", 0.0f, {ParticleBurst{0.0f, 30.0f, 1, 0.0f}}, 5.0f, 30},
        {"burst cycles", 0.0f, {ParticleBurst{0.2f, 10.0f, 3, 0.1f}}, 5.0f, 30},
        {"rate and burst", 20.0f, {ParticleBurst{0.5f, 7.0f, 1, 0.0f}}, 5.0f, 27},
        {"burst after the cycle never fires", 0.0f, {ParticleBurst{1.5f, 10.0f, 1, 0.0f}}, 5.0f, 0},
    };
    for (const Case& c : cases) {
        ParticleSettings s = Quiet();
        s.rateOverTime = c.rate;
        s.bursts = c.bursts;
        // Five seconds outlasts the 1.2 s run, so the number alive equals the number emitted.
        s.startLifetime = c.lifetime;
        ParticleSimulation sim(s);
        sim.Play();
        Advance(sim, 1.2f);
        EXPECT_EQ(sim.GetParticleCount(), c.expected) << c.name;
        EXPECT_FALSE(sim.IsEmitting()) << c.name;
        // After emission ends, the system still counts as playing while particles live, so the
        // case that emitted none has already stopped.
        EXPECT_EQ(sim.IsPlaying(), c.expected > 0) << c.name;
    }
}

TEST(ParticleSimulationTest, ParticlesDieAtTheEndOfTheirLifeAndTheSystemThenStopsPlaying) {
    ParticleSettings s = Quiet();
    s.bursts = {ParticleBurst{0.0f, 10.0f, 1, 0.0f}};
    // Each lifetime is drawn from this range. At 0.45 s not even the shortest has run out, and at
    // 0.85 s the longest has.
    s.startLifetime = {0.5f, 0.8f};
    s.duration = 0.1f;
    ParticleSimulation sim(s);
    sim.Play();
    Advance(sim, 0.45f);
    EXPECT_EQ(sim.GetParticleCount(), 10u);
    Advance(sim, 0.4f);
    EXPECT_EQ(sim.GetParticleCount(), 0u);
    EXPECT_FALSE(sim.IsPlaying());
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulationTest, LoopingKeepsEmittingAndFiresBurstsEveryCycle) {
    ParticleSettings s = Quiet();
    s.looping = true;
    s.duration = 0.5f;
    // Longer than the whole run, so no particle dies and the count is 5 bursts × 4 = 20.
    s.startLifetime = 10.0f;
    s.bursts = {ParticleBurst{0.0f, 4.0f, 1, 0.0f}};
    ParticleSimulation sim(s);
    sim.Play();
    Advance(sim, 2.01f);  // cycles starting at 0, 0.5, 1, 1.5 and 2
    EXPECT_EQ(sim.GetParticleCount(), 20u);
    EXPECT_TRUE(sim.IsEmitting());
}

TEST(ParticleSimulationTest, StopKeepsOrClearsTheLiveParticles) {
    ParticleSettings s = Quiet();
    s.looping = true;
    s.rateOverTime = 100.0f;
    s.startLifetime = 1.0f;
    for (bool clear : {false, true}) {
        ParticleSimulation sim(s);
        sim.Play();
        Advance(sim, 0.5f);
        size_t alive = sim.GetParticleCount();
        // A rate of 100 for 0.5 s gives about 50 particles; the lower bound leaves room for
        // rounding in the emission.
        ASSERT_GT(alive, 40u);
        sim.Stop(clear);
        // Stop ends playing at once even when it keeps particles, unlike the natural end of a
        // cycle, which waits for the last one to die.
        EXPECT_FALSE(sim.IsPlaying());
        EXPECT_EQ(sim.GetParticleCount(), clear ? 0u : alive);
        Advance(sim, 0.2f);
        EXPECT_LE(sim.GetParticleCount(), clear ? 0u : alive) << "no emission after Stop";
        // 1.2 s have now passed since Stop, more than the one-second lifetime, so the kept
        // particles must have gone on ageing and died.
        Advance(sim, 1.0f);
        EXPECT_EQ(sim.GetParticleCount(), 0u);
    }
}

TEST(ParticleSimulationTest, EmitWorksWhileStoppedAndTheMaximumHolds) {
    ParticleSettings s = Quiet();
    s.maxParticles = 25;
    ParticleSimulation sim(s);
    sim.Emit(10);
    EXPECT_EQ(sim.GetParticleCount(), 10u);
    EXPECT_FALSE(sim.IsPlaying());
    EXPECT_TRUE(sim.IsAlive());
    // 15 of these 100 fit beside the 10 already alive; the rest are dropped.
    sim.Emit(100);
    EXPECT_EQ(sim.GetParticleCount(), 25u);
    sim.Clear();
    EXPECT_EQ(sim.GetParticleCount(), 0u);
}

TEST(ParticleSimulationTest, MotionFollowsSpeedGravityAndDrag) {
    ParticleSettings s = Quiet();
    s.shape.type = ParticleShapeType::Line;
    s.shape.length = 0.0f;  // every particle at the origin, flying up
    s.startSpeed = 2.0f;
    s.startLifetime = 5.0f;
    s.gravity = {0.0f, -4.0f, 0.0f};
    ParticleSimulation sim(s);
    sim.Emit(1);
    // The finer step keeps integration error inside the tolerance. Simple Euler stepping is off by
    // about half of gravity × step × time: 0.001 here, but 0.01 with the default step, against an
    // allowed 0.005.
    Advance(sim, 0.5f, 0.001f);
    const Particle& p = sim.GetParticles()[0];
    // At 0.5 s the speed is 2 - 4 × 0.5 = 0, the top of the flight, at a height of 1 - 0.5 = 0.5.
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-3f);
    EXPECT_NEAR(p.position.y, 2.0f * 0.5f - 0.5f * 4.0f * 0.25f, 5e-3f);
}

TEST(ParticleSimulationTest, TheSameSeedMakesTheSameParticles) {
    ParticleSettings s = Quiet();
    s.shape.type = ParticleShapeType::Sphere;
    s.shape.radius = 1.0f;
    s.startSpeed = {1.0f, 3.0f};
    s.randomSeed = 77;
    ParticleSimulation a(s), b(s);
    a.Emit(20);
    b.Emit(20);
    Advance(a, 0.3f);
    Advance(b, 0.3f);
    // Exact equality is fair here: both simulations draw the same random numbers and take
    // identical steps.
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(a.GetParticles()[i].position, b.GetParticles()[i].position);
    b.SetSeed(78);
    // Clearing makes index 0 the newly emitted particle rather than one left from the first batch.
    b.Clear();
    b.Emit(1);
    a.Clear();
    a.SetSeed(77);
    a.Emit(1);
    EXPECT_NE(a.GetParticles()[0].position, b.GetParticles()[0].position);
}

TEST(ParticleSimulationTest, ShapesStartParticlesInsideThemselves) {
    struct Case {
        ParticleShapeType type;
        float limit;  // largest distance from the origin
    };
    // With zero speed and no steps the positions are the starting points themselves. The line of
    // length 2 is centred, so it reaches 1 from the origin. The box limit lies just above √3 / 2 ≈
    // 0.866, the half-diagonal of a unit cube.
    for (Case c : {Case{ParticleShapeType::Circle, 0.5f}, Case{ParticleShapeType::Sphere, 0.5f},
                   Case{ParticleShapeType::Cone, 0.5f}, Case{ParticleShapeType::Box, 0.87f},
                   Case{ParticleShapeType::Line, 1.0f}}) {
        ParticleSettings s = Quiet();
        s.shape.type = c.type;
        s.shape.radius = 0.5f;
        s.shape.length = 2.0f;
        s.startSpeed = 0.0f;
        ParticleSimulation sim(s);
        sim.Emit(200);
        for (const Particle& p : sim.GetParticles())
            ASSERT_LE(p.position.Magnitude(), c.limit + 1e-4f) << static_cast<int>(c.type);
    }
}

TEST(ParticleSystemTest, SimulationSpeedScalesTimeAndChildrenFollowTheirParent) {
    ManualClock clock;
    Engine engine(clock);
    ParticleSettings s = Quiet();
    s.bursts = {ParticleBurst{0.0f, 5.0f, 1, 0.0f}};
    s.duration = 0.2f;
    s.startLifetime = 1.0f;
    auto* parentObject = GameObject::Create("fx");
    auto* parent = parentObject->AddComponent<ParticleSystem>(s);
    auto* childObject = GameObject::Create("child", &parentObject->GetTransform());
    auto* child = childObject->AddComponent<ParticleSystem>(s);
    parent->simulationSpeed = 2.0f;
    child->simulationSpeed = 1.0f;

    // Play on the parent starts the child too, though the child's own settings do not play on
    // awake.
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    engine.StepFrames(clock, 30, 0.02);  // 0.6 s: the parent's particles lived 1.2 s of their time
    EXPECT_EQ(parent->GetParticleCount(), 0u);
    // The child runs at normal speed, so its particles are 0.6 s old and within their one-second
    // life.
    EXPECT_EQ(child->GetParticleCount(), 5u);
    EXPECT_TRUE(parent->IsPlaying()) << "a child still playing";
    // Passing false asks about this system alone, without its children.
    EXPECT_FALSE(parent->IsPlaying(false));

    parent->Stop(true, true);
    EXPECT_EQ(child->GetParticleCount(), 0u);
    EXPECT_FALSE(parent->IsAlive());
}

TEST(ParticleSystemTest, PlayOnAwakePlaysOnEveryEnableAndDisablingClears) {
    ManualClock clock;
    Engine engine(clock);
    ParticleSettings s = Quiet();
    s.playOnAwake = true;
    s.bursts = {ParticleBurst{0.0f, 3.0f, 1, 0.0f}};
    auto* object = GameObject::Create("fx");
    auto* system = object->AddComponent<ParticleSystem>(s);
    engine.StepFrames(clock, 2);
    EXPECT_EQ(system->GetParticleCount(), 3u);
    object->SetActive(false);
    // Clearing happens at once, with no frame in between. It is also why the count after enabling
    // again is 3 and not 6.
    EXPECT_EQ(system->GetParticleCount(), 0u);
    object->SetActive(true);
    engine.StepFrames(clock, 2);
    EXPECT_EQ(system->GetParticleCount(), 3u);
}
