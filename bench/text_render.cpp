// Cost of drawing an interface text: uncached (shape, rasterize, colour: what a text costs the frame
// it first shows or changes) and cached (what the interface pays on every later frame), in the
// languages whose shaping does the most work. Sizes are pixels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/FontTextRenderer.h"

namespace {

struct Sample {
    const char* language;
    const char* text;
};
constexpr Sample kSamples[] = {
    {"en", "Not enough Spin Count"}, {"ar", "عدد الدورات غير كافٍ"},    {"th", "จำนวนครั้งการหมุนไม่เพียงพอ"},
    {"hi", "पर्याप्त स्पिन गणना नहीं"},  {"ja", "スピンの数が足りません"},
};

platform::FontTextRenderer& Renderer() {
    static platform::FontTextRenderer renderer;
    return renderer;
}

engine::TextStyle StyleOf(const Sample& sample) {
    engine::TextStyle style;
    style.size = 32;
    style.language = sample.language;
    return style;
}

// A new number each time, as a score counter changes: nothing of the text is cached but the glyphs.
void BM_RenderUncached(benchmark::State& state) {
    const Sample& sample = kSamples[state.range(0)];
    const engine::TextStyle style = StyleOf(sample);
    long counter = 0;
    for (auto _ : state) {
        const std::string text = std::string(sample.text) + " " + std::to_string(++counter);
        benchmark::DoNotOptimize(Renderer().Render(text, style));
    }
    state.SetLabel(sample.language);
}
BENCHMARK(BM_RenderUncached)->DenseRange(0, 4);

void BM_RenderCached(benchmark::State& state) {
    const Sample& sample = kSamples[state.range(0)];
    const engine::TextStyle style = StyleOf(sample);
    Renderer().Render(sample.text, style);
    for (auto _ : state) benchmark::DoNotOptimize(Renderer().Render(sample.text, style));
    state.SetLabel(sample.language);
}
BENCHMARK(BM_RenderCached)->DenseRange(0, 4);

void BM_MeasureCached(benchmark::State& state) {
    const engine::TextStyle style = StyleOf(kSamples[0]);
    for (auto _ : state) benchmark::DoNotOptimize(Renderer().Measure(kSamples[0].text, style));
}
BENCHMARK(BM_MeasureCached);

// A wrapped paragraph of several lines, uncached.
void BM_RenderWrappedUncached(benchmark::State& state) {
    engine::TextStyle style = StyleOf(kSamples[0]);
    style.size = 24;
    style.maxWidth = 300;
    long counter = 0;
    for (auto _ : state) {
        const std::string text =
            "Cut the nodes as they reach the goal line, follow the arrows and keep the combo going " +
            std::to_string(++counter);
        benchmark::DoNotOptimize(Renderer().Render(text, style));
    }
}
BENCHMARK(BM_RenderWrappedUncached);

}  // namespace

BENCHMARK_MAIN();
