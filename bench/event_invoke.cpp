// Cost of one invoke of a hub-style event, by number of handlers: member-operation handlers and
// callable handlers, each guarded by its object's liveness handle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event/Event.h"

namespace {

// The running sum gives each handler a small piece of real work whose result can be read after the
// loop.
struct Target : engine::Object {
    int64_t sum = 0;
    void OnValue(int32_t value) { sum += value; }
};

// Each target has its own heap allocation, so its address holds while the vector grows and is
// returned, and listeners can keep raw pointers to it.
std::vector<std::unique_ptr<Target>> MakeTargets(int64_t count) {
    std::vector<std::unique_ptr<Target>> targets;
    for (int64_t i = 0; i < count; ++i) {
        targets.push_back(std::make_unique<Target>());
    }
    return targets;
}

void BM_InvokeMemberHandlers(benchmark::State& state) {
    // Declared before the event, so the targets are destroyed after it.
    const auto targets = MakeTargets(state.range(0));
    engine::Event<int32_t> event;
    for (const auto& target : targets) {
        event.AddListener(target.get(), &Target::OnValue);
    }
    for (auto _ : state) {
        event.Invoke(1);
    }
    // front() needs at least one target, which holds because the registered counts start at 1.
    benchmark::DoNotOptimize(targets.front()->sum);
    // Counts handler calls, not invokes: 1000 iterations with 100 handlers give 100000 items, so
    // rates compare across sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InvokeMemberHandlers)->Arg(1)->Arg(10)->Arg(100);

void BM_InvokeCallableHandlers(benchmark::State& state) {
    const auto targets = MakeTargets(state.range(0));
    engine::Event<int32_t> event;
    for (const auto& target : targets) {
        Target* raw = target.get();
        event.AddListener(raw, [raw](int32_t value) { raw->sum += value; });
    }
    for (auto _ : state) {
        event.Invoke(1);
    }
    benchmark::DoNotOptimize(targets.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InvokeCallableHandlers)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
