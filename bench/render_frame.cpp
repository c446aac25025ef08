// CPU time of drawing one 1280 × 720 frame headless, with each drawer (the last argument): 0 the
// engine's own rasteriser (what tests, screenshots and tools use), 1 SDL's software renderer on a
// memory surface (what a window without a GPU gets).
//   BM_DrawQuads      clearing plus N quads of 48 × 48 pixels, one draw call each, alpha-blended,
//                     untextured;
//   BM_DrawSprites    N sprites through the scene renderer: projection through the camera, the
//                     back-to-front sort and batching of one textured additive sprite;
//   BM_DrawGlow       one large soft glow (below).
// A frame of the play scene has a few hundred quads; the frame budget at 60 Hz is 16.7 ms.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "platform/video/OffscreenVideo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The drawer named by the benchmark's argument `index`.
std::unique_ptr<platform::OffscreenVideo> MakeVideo(benchmark::State& state, int index) {
    std::string error;
    const auto drawer = state.range(index) == 0 ? platform::OffscreenVideo::Drawer::Rasterizer
                                                : platform::OffscreenVideo::Drawer::SdlSoftware;
    auto video = platform::OffscreenVideo::Create(kWidth, kHeight, error, drawer);
    if (!video)
        state.SkipWithError(error.c_str());
    return video;
}

void BM_DrawQuads(benchmark::State& state) {
    auto video = MakeVideo(state, 1);
    if (!video)
        return;
    engine::RenderBackend& backend = video->GetBackend();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        backend.Clear(engine::Color::Black());
        for (int i = 0; i < count; ++i) {
            float x = static_cast<float>((i * 97) % (kWidth - 48));
            float y = static_cast<float>((i * 53) % (kHeight - 48));
            engine::DrawRect(backend, {x, y}, {x + 48, y + 48}, engine::Color(0.2f, 0.6f, 1.0f, 0.7f));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawQuads)->ArgsProduct({{30, 300, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_DrawSprites(benchmark::State& state) {
    auto video = MakeVideo(state, 1);
    if (!video)
        return;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::SpriteLibrary sprites(video->GetBackend());
    engine::RgbaImage glow{16, 16, std::vector<uint8_t>(16 * 16 * 4, 200)};
    sprites.Add("glow", glow, {1, 1}, engine::BlendMode::Additive);
    engine::SceneRenderer renderer(engine, video->GetBackend(), sprites);
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Sprite");
        // Spread over the view at 10 to 40 units; at 20 units one unit is about 31 pixels.
        float depth = 10.0f + static_cast<float>(i % 31);
        object->GetTransform().SetPosition({static_cast<float>((i * 7) % 21 - 10) * depth / 20.0f,
                                            static_cast<float>((i * 3) % 11 - 5) * depth / 20.0f, depth});
        object->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        object->AddComponent<engine::SpriteRenderer>()->sprite = "glow";
    }
    for (auto _ : state) {
        renderer.RenderFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawSprites)->ArgsProduct({{30, 300, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// One 400 × 400 soft glow (a 64 × 64 texture), additive and tinted, as particles draw it; the
// first argument:
//   0  axis-aligned, which reaches SDL as a scaled copy;
//   1  turned by 30 degrees, which SDL rasterises as two triangles.
// Items are pixels covered, so the rate reads as the cost of one blended pixel.
void BM_DrawGlow(benchmark::State& state) {
    auto video = MakeVideo(state, 1);
    if (!video)
        return;
    engine::RenderBackend& backend = video->GetBackend();
    constexpr int kTexture = 64;
    std::vector<uint8_t> pixels(kTexture * kTexture * 4);
    for (int y = 0; y < kTexture; ++y)
        for (int x = 0; x < kTexture; ++x) {
            const float dx = (x + 0.5f) / kTexture - 0.5f, dy = (y + 0.5f) / kTexture - 0.5f;
            const float fall = std::max(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &pixels[(y * kTexture + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(fall * fall * 255.0f);
        }
    const engine::TextureId texture = backend.CreateTexture(kTexture, kTexture, pixels);
    const bool turned = state.range(0) == 1;
    const float angle = turned ? 0.5236f : 0.0f;
    const engine::Vector2 centre{640, 360};
    const engine::Vector2 along{200 * std::cos(angle), 200 * std::sin(angle)};
    const engine::Vector2 side{-along.y, along.x};
    std::vector<engine::RenderVertex> quad;
    engine::AppendQuad(quad, {centre - along - side, centre + along - side, centre + along + side, centre - along + side},
                       engine::Color(0.5f, 0.9f, 1.0f, 0.6f));
    for (auto _ : state) {
        backend.Clear(engine::Color::Black());
        backend.DrawTriangles(quad, texture, engine::BlendMode::Additive);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 400 * 400);
}
BENCHMARK(BM_DrawGlow)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
