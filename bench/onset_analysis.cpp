// Throughput of the two halves of `tarvelle analyze`: decoding an MP3 with the clip reader, and the
// onset analysis of decoded audio. The command runs them on two threads, so its time is about the
// larger of the two. items_per_second counts seconds of audio: audio seconds handled per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "chart/analysis/OnsetAnalyzer.h"
#include "platform/audio/ClipReader.h"
#include "platform/audio/ClipWriter.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 60;

// A minute of stereo notes: a decaying tone every quarter second in changing pitches, over noise.
engine::AudioClip Song() {
    engine::AudioClip clip;
    clip.sampleRate = kRate;
    clip.channels = 2;
    clip.samples.resize(size_t{kRate} * kSeconds * 2);
    uint32_t state = 7;
    for (size_t i = 0; i < clip.samples.size() / 2; ++i) {
        const double t = double(i) / kRate;
        const double sinceNote = std::fmod(t, 0.25);
        const double hz = 220.0 * std::pow(2.0, double(int(t * 4) % 12) / 12.0);
        state = state * 1664525u + 1013904223u;
        const double noise = (double(state >> 8) / 8388608.0 - 1.0) * 0.01;
        const float v =
            float(0.3 * std::exp(-sinceNote / 0.08) * std::sin(2 * std::numbers::pi * hz * t) + noise);
        clip.samples[2 * i] = v;
        clip.samples[2 * i + 1] = v;
    }
    return clip;
}

void BM_AnalyzeDecodedAudio(benchmark::State& state) {
    const engine::AudioClip clip = Song();
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis::AnalyzeClip(clip).onsets.size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSeconds);
}
BENCHMARK(BM_AnalyzeDecodedAudio)->Unit(benchmark::kMillisecond);

void BM_DecodeMp3(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "tarvelle-bench-onsets.mp3";
    if (!platform::WriteClip(Song(), file, platform::ClipFormat::Mp3).empty()) {
        state.SkipWithError("cannot write the MP3");
        return;
    }
    std::vector<float> chunk(16384 * 2);
    for (auto _ : state) {
        platform::ClipReaderResult opened = platform::ClipReader::Open(file);
        int64_t frames = 0;
        while (const size_t got = opened.reader->Read(chunk)) frames += int64_t(got);
        benchmark::DoNotOptimize(frames);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSeconds);
    std::filesystem::remove(file);
}
BENCHMARK(BM_DecodeMp3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
