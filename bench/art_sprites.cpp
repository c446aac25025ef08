// Wall time of painting every sprite of the game in code at start (the target: well under 200 ms).
//   BM_PaintGameSprites      what start-up runs: the painters side by side on threads;
//   BM_PaintOneByOne         the same painters one after another on one thread (the CPU they cost);
//   BM_RegisterGameSprites   painting plus making the textures of a software-rendered backend.
#include <benchmark/benchmark.h>

#include "art/GameSprites.h"
#include "art/images/Avatars.h"
#include "art/images/Icons.h"
#include "art/images/ItemIcons.h"
#include "art/images/NodeFaces.h"
#include "art/images/PlayImages.h"
#include "art/images/ThemeLooks.h"
#include "art/images/UiImages.h"
#include "engine/render/SpriteLibrary.h"
#include "platform/video/OffscreenVideo.h"

namespace {

void BM_PaintGameSprites(benchmark::State& state) {
    size_t count = 0;
    for (auto _ : state) {
        auto all = art::PaintGameSprites();
        count = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["sprites"] = static_cast<double>(count);
}
BENCHMARK(BM_PaintGameSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        art::images::SpriteList all;
        art::images::PaintUiSprites(all);
        art::images::PaintIcons(all);
        art::images::PaintItemIcons(all, 0, 1);
        art::images::PaintNodeSprites(all);
        art::images::PaintPlaySprites(all);
        art::images::PaintThemeSprites(all);
        art::images::PaintAvatars(all);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_PaintOneByOne)->Unit(benchmark::kMillisecond);

void BM_RegisterGameSprites(benchmark::State& state) {
    std::string error;
    auto video = platform::OffscreenVideo::Create(64, 64, error);
    if (!video) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine::SpriteLibrary library(video->GetBackend());
        benchmark::DoNotOptimize(art::RegisterGameSprites(library));
    }
}
BENCHMARK(BM_RegisterGameSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
