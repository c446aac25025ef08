// Time to synthesize the game's whole sound bank, as the game does once at start (target: well
// under 100 ms). seconds_of_audio is the total length made per build.
#include <benchmark/benchmark.h>

#include "play/sound/SoundBank.h"

namespace {

void BM_BuildSoundBank(benchmark::State& state) {
    double seconds = 0.0;
    for (auto _ : state) {
        auto clips = SoundBank::Build();
        seconds = 0.0;
        for (const auto& named : clips) seconds += named.clip->lengthSeconds();
        benchmark::DoNotOptimize(clips.data());
    }
    state.counters["seconds_of_audio"] = seconds;
    state.counters["clips"] = static_cast<double>(SoundBank::GetNames().size());
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
