// Cost of one device buffer in the mixer: the song resampled from 48 kHz stereo to a 44.1 kHz stereo
// device, plus 0, 8 or 32 mono effect voices. The audio callback has the buffer's playing time for
// this (11.6 ms for 512 frames); budget_pct is the share of it one render takes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

engine::AudioClipPtr MakeNoiseClip(int rate, int channels, int frames) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    uint32_t state = 12345;
    for (float& s : clip->samples) {
        state = state * 1664525u + 1013904223u;
        s = static_cast<float>(state >> 8) / static_cast<float>(1 << 24) * 0.2f - 0.1f;
    }
    return clip;
}

// 20000 buffers are 232 s of audio; the clips are longer, so every voice plays throughout.
constexpr int kBuffers = 20000;
constexpr int kFrames = 512;
constexpr int kDeviceRate = 44100;

void BM_RenderBuffer(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    engine::AudioMixer mixer;
    mixer.Configure({kDeviceRate, 2, kFrames, kFrames});
    engine::AudioSource song(mixer);
    song.SetClip(MakeNoiseClip(48000, 2, 48000 * 240));
    song.Play();
    const engine::AudioClipPtr effect = MakeNoiseClip(kDeviceRate, 1, kDeviceRate * 240);
    for (int i = 0; i < effects; ++i) {
        mixer.PlayEffect(effect, 0.5f);
    }
    std::vector<float> out(2 * kFrames);
    for (auto _ : state) {
        mixer.Render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    if (!song.IsPlaying() || mixer.GetPlayingEffectCount() != effects) {
        state.SkipWithError("a voice ended before the run did");
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    // Render time as a percentage of the buffer's playing time (the callback's deadline).
    const double bufferSeconds = double(kFrames) / kDeviceRate;
    state.counters["budget_pct"] = benchmark::Counter(
        bufferSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_RenderBuffer)->Arg(0)->Arg(8)->Arg(engine::AudioMixer::kMaxEffectVoices)->Iterations(kBuffers);

}  // namespace

BENCHMARK_MAIN();
