// Frame times of the play scene as the game runs it: the real scenes, nodes, effects and screens,
// autoplay's fingers, drawn headless by the engine's rasteriser at 1280 × 720 (or --size).
//
//   bench_play_frames [--song ID] [--dense-every N] [--size WxH] [--window | --sdl-software]
//
// Two runs:
//   song   the catalogue song's own chart, every frame of the whole song;
//   dense  the same audio with a node every N analysis frames (default 3: ten nodes a second,
//          thirty to fifty-five in flight at once), for the crowded case.
// Each run is a child process of its own, as each play of the game is a process of its own. For each:
// update time (one engine step with rendering off: input, scene, nodes, effects, UI layout),
// render time (the scene renderer drawing that frame), the frames over 16.7 ms, and the live nodes;
// then the render time of the frames that drew the cached backdrop layer again, and update and
// render for the frames with 30 to 39 live nodes and for those with 40 or more.
// With --window the frames are drawn into a real window with the renderer SDL picks (the GPU where
// there is one), presented without vertical sync, and the render time includes the present. With
// --sdl-software they are drawn headless by SDL's software renderer instead (a window without a GPU).
// The data folder is a temporary one; the song comes from the default bucket.
#include "PlayBench.h"
#include "app/GameRuntime.h"
#include "app/autoplay/Autoplay.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "platform/audio/DecoderNoise.h"
#include "platform/video/GameWindow.h"
#include "platform/video/OffscreenVideo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct RunFigures {
    bench::FrameSeries update;
    bench::FrameSeries render;
    bench::FrameSeries updateCrowded;  // frames with 30 to 39 live nodes
    bench::FrameSeries renderCrowded;
    bench::FrameSeries updatePacked;  // frames with 40 or more
    bench::FrameSeries renderPacked;
    bench::FrameSeries renderBackdrop;  // frames that drew the cached backdrop layer again
    int maxLiveNodes = 0;
};

// Where the frames are drawn: an offscreen surface, or a window.
struct Output {
    std::unique_ptr<platform::OffscreenVideo> offscreen;
    std::unique_ptr<platform::GameWindow> window;
    engine::RenderBackend& GetBackend() { return window ? window->GetBackend() : offscreen->GetBackend(); }
};

bool OpenOutput(Output& output, bool inWindow, bool sdlSoftware, int width, int height) {
    std::string error;
    if (inWindow)
        output.window = platform::GameWindow::Open({"Tarvelle frame benchmark", width, height, false}, error);
    else
        output.offscreen = platform::OffscreenVideo::Create(
            width, height, error,
            sdlSoftware ? platform::OffscreenVideo::Drawer::SdlSoftware : platform::OffscreenVideo::Drawer::Rasterizer);
    if (!output.window && !output.offscreen) {
        std::fprintf(stderr, "bench_play_frames: %s\n", error.c_str());
        return false;
    }
    if (output.window)
        std::printf("renderer: %s in a window\n", output.window->GetRendererName().c_str());
    else
        std::printf("renderer: %s, offscreen\n", sdlSoftware ? "SDL's software renderer" : "the engine's rasteriser");
    return true;
}

bool Run(const app::GlobalOptions& options, const app::AutoplayRequest& request, Output& video,
         RunFigures& figures) {
    std::string error;
    app::GameRuntime* runtime = nullptr;
    Clock::time_point last{};
    app::AutoplayHooks hooks;
    hooks.onOpen = [&](app::GameRuntime& opened) {
        runtime = &opened;
        opened.AttachVideo(video.GetBackend());
        opened.GetRenderer()->enabled = false;  // drawn by hand below, to time it apart
        // A returning player: no first-run offer stays over the play.
        engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    };
    hooks.stopAfterFrame = [&](int64_t) {
        const Clock::time_point stepped = Clock::now();
        const bool timed = last != Clock::time_point{};
        const int live = int(engine::FindGameObjectsWithTag("Node").size());
        figures.maxLiveNodes = std::max(figures.maxLiveNodes, live);
        const long backdropDraws = runtime->GetRenderer()->GetStaticLayerDraws();
        const Clock::time_point drawStart = Clock::now();
        runtime->GetRenderer()->RenderFrame();
        if (video.window) {
            video.window->PumpEvents();
            video.GetBackend().Present();
        }
        const Clock::time_point drawn = Clock::now();
        if (timed) {
            const double update = MillisecondsBetween(last, stepped);
            const double render = MillisecondsBetween(drawStart, drawn);
            figures.update.ms.push_back(update);
            figures.render.ms.push_back(render);
            if (runtime->GetRenderer()->GetStaticLayerDraws() != backdropDraws)
                figures.renderBackdrop.ms.push_back(render);
            if (live >= 30) {
                (live < 40 ? figures.updateCrowded : figures.updatePacked).ms.push_back(update);
                (live < 40 ? figures.renderCrowded : figures.renderPacked).ms.push_back(render);
            }
        }
        last = Clock::now();
        return false;
    };
    std::optional<app::AutoplayResult> result;
    {
        const platform::DecoderNoiseMuffler quiet;
        result = app::RunAutoplay(options, request, error, hooks);
    }
    if (!result) {
        std::fprintf(stderr, "bench_play_frames: %s\n", error.c_str());
        return false;
    }
    return true;
}

void Report(const char* name, RunFigures& figures) {
    std::printf("%s: %zu frames, at most %d live nodes\n", name, figures.update.ms.size(), figures.maxLiveNodes);
    figures.update.Print("update");
    figures.render.Print("render");
    std::printf(" frames that drew the backdrop layer again (camera moved):\n");
    figures.renderBackdrop.Print("render");
    std::printf(" frames with 30 to 39 live nodes:\n");
    figures.updateCrowded.Print("update");
    figures.renderCrowded.Print("render");
    std::printf(" frames with 40 or more live nodes:\n");
    figures.updatePacked.Print("update");
    figures.renderPacked.Print("render");
}

}  // namespace

int main(int argc, char** argv) {
    int songId = 3;
    int denseEvery = 3;
    int width = 1280;
    int height = 720;
    bool inWindow = false;
    bool sdlSoftware = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--window"))
            inWindow = true;
        else if (!std::strcmp(argv[i], "--sdl-software"))
            sdlSoftware = true;
        else if (!std::strcmp(argv[i], "--song") && hasValue)
            songId = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--dense-every") && hasValue)
            denseEvery = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--size") && hasValue)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else {
            std::fprintf(stderr, "usage: bench_play_frames [--song ID] [--dense-every N] [--size WxH] [--window | --sdl-software]\n");
            return 2;
        }
    }
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvelle-bench-frames-" + std::to_string(::getpid()));
    app::GlobalOptions options;
    options.dataDir = folder.string();

    auto measure = [&](const char* name, const app::AutoplayRequest& request) {
        Output video;
        if (!OpenOutput(video, inWindow, sdlSoftware, width, height))
            return false;
        RunFigures figures;
        if (!Run(options, request, video, figures))
            return false;
        Report(name, figures);
        std::fflush(stdout);
        return true;
    };

    app::AutoplayRequest song;
    song.kind = app::AutoplayRequest::Kind::CatalogueSong;
    song.songId = songId;
    if (!bench::InChild([&] { return measure("song", song); }))
        return 1;

    // The same audio, now downloaded into the data folder, with a crowded chart.
    const std::optional<app::AutoplayRequest> dense = bench::DenseRequest(folder, denseEvery);
    const bool ok = dense && bench::InChild([&] { return measure("dense", *dense); });
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
