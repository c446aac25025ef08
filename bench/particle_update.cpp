// Cost of one frame of a particle system: the simulation step and the quads the renderer builds.
#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSimulation.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// A looping spark fountain holding about `alive` particles once warm.
ParticleSimulation WarmFountain(int alive) {
    ParticleSettings s;
    s.looping = true;
    s.duration = 1.0f;
    // Births per second times the 1.0 s middle of the lifetime range gives the live count: 300 per
    // second settles near 300.
    s.rateOverTime = static_cast<float>(alive);
    s.startLifetime = {0.8f, 1.2f};
    s.startSpeed = {2.0f, 5.0f};
    s.startSize = {0.05f, 0.15f};
    s.angularVelocity = {-90.0f, 90.0f};
    s.gravity = {0.0f, -9.8f, 0.0f};
    s.drag = 0.5f;
    s.shape.type = ParticleShapeType::Cone;
    s.shape.radius = 0.2f;
    s.colorOverLifetime = ParticleGradient::FadeOut(0.5f);
    s.sizeOverLifetime = ParticleCurve::Linear(1.0f, 0.0f);
    // Even if all lived the full 1.2 s, 300 per second would mean about 360 particles, well below
    // the cap of 600.
    s.maxParticles = alive * 2;
    ParticleSimulation sim(s);
    sim.Play();
    // 120 steps make 2 s, longer than the longest lifetime, so deaths already balance births when
    // timing starts.
    for (int i = 0; i < 120; ++i) sim.Step(1.0f / 60.0f);
    return sim;
}

void BM_ParticleStep(benchmark::State& state) {
    ParticleSimulation sim = WarmFountain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sim.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(sim.GetParticles().data());
    }
    // Read after the last step, since the live count only hovers around the requested number.
    state.counters["particles"] = static_cast<double>(sim.GetParticleCount());
}
BENCHMARK(BM_ParticleStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ParticleQuads(benchmark::State& state) {
    ParticleSimulation sim = WarmFountain(static_cast<int>(state.range(0)));
    // The second argument picks the mode: 0 billboard, 1 stretched.
    sim.GetSettings().renderMode =
        state.range(1) ? ParticleRenderMode::Stretched : ParticleRenderMode::Billboard;
    std::vector<RenderVertex> vertices;
    // A fixed mapping that ignores depth and accepts every point: (1, 2) lands at (740, 560).
    auto project = [](Vector3 p, Vector2& screen, float& ppu) {
        screen = {640.0f + p.x * 100.0f, 360.0f + p.y * 100.0f};
        ppu = 100.0f;
        return true;
    };
    for (auto _ : state) {
        // The quads are appended, so without this the list would grow every iteration; clearing
        // keeps the capacity for reuse.
        vertices.clear();
        AppendParticleQuads(sim, 1.0f, 1.0f, project, vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["particles"] = static_cast<double>(sim.GetParticleCount());
}
BENCHMARK(BM_ParticleQuads)->Args({300, 0})->Args({300, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
