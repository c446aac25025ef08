// Time from the start of the process to the first frame of the home scene, on the path the game
// window takes: GameRuntime (data folder, settings, fonts, sound, engine), the game's sprites, the
// home scene, one frame drawn, here on the engine's rasteriser at 1280 × 720 (no display needed).
// Target: the first home frame at most 200 ms after start.
//
// One start per process, since a start's costs are the process's first ones (fonts, painted
// sprites, synthesised sounds). bench/startup.sh runs it several times and takes the median.
//
// Usage: bench_startup_frame --data-dir DIR [--since NS]
//   --since: the launcher's CLOCK_REALTIME in nanoseconds (`date +%s%N`) just before it started this
//   program, so the time before main (loading, linking, static set-up) is counted too.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "platform/video/OffscreenVideo.h"

namespace {

int64_t RealtimeNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t mainAt = RealtimeNanoseconds();
    app::GlobalOptions options;
    int64_t since = mainAt;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data-dir") == 0)
            options.dataDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--since") == 0)
            since = std::strtoll(argv[i + 1], nullptr, 10);
    }
    if (options.dataDir.empty()) {
        std::fprintf(stderr, "usage: %s --data-dir DIR [--since NS]\n", argv[0]);
        return 2;
    }
    const auto ms = [since] { return static_cast<double>(RealtimeNanoseconds() - since) / 1e6; };
    const double beforeMain = static_cast<double>(mainAt - since) / 1e6;

    engine::Log::SetQuiet(true);
    std::string error;
    std::unique_ptr<platform::OffscreenVideo> video = platform::OffscreenVideo::Create(1280, 720, error);
    if (!video) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::SteadyClock clock;
    app::GameRuntime runtime(clock, platform::AudioBackend::Headless);
    runtime.PaintSpritesMeanwhile();  // as the game window does
    if (!runtime.Open(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const double opened = ms();
    runtime.AttachVideo(video->GetBackend());
    const double sprites = ms();
    runtime.LoadFirstScene();
    const double scene = ms();
    runtime.GetEngine().Step();
    video->GetBackend().Present();
    const double frame = ms();
    std::printf("main %.1f ms, runtime open %.1f ms, sprites %.1f ms, home scene %.1f ms, first frame %.1f ms\n",
                beforeMain, opened, sprites, scene, frame);
    return 0;
}
