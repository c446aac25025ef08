// Update time of the play scene without any drawing: the real scenes, nodes, effects and screens,
// autoplay's fingers, no renderer attached, so a run takes seconds instead of minutes.
//
//   bench_engine_step [--song ID] [--dense-every N] [--runs R] [--evict KB]
//
// Times what bench_play_frames calls "update" (autoplay's fingers and one engine step) the same way,
// for the catalogue song's chart and for a chart with a node every N analysis frames (default 3),
// each run in a child process; reports all frames and those with 30 to 39 and 40 or more live nodes.
// With --runs the dense run is repeated, each with its own figures, to show the spread on a busy
// machine. Between frames, outside the timing, a buffer of --evict KB (default 32768, 0: none) is
// written over, as the renderer's frame pushes the scene's data out of the caches in the game; an
// update measured with warm caches is several times faster than in play. The data folder is a
// temporary one; the song comes from the default bucket.
//
// Release, shared 15-core machine, update median / p99 (ms), this and bench_play_frames (40+ nodes):
//                               engine_step dense   play_frames dense   play_frames song
//   before the engine changes   0.36-0.37 / 0.82-0.86   0.36-0.41 / 0.95-0.97   0.10-0.12 / 0.20-0.36
//   after                       0.16-0.19 / 0.40-0.44   0.17-0.19 / 0.38        0.028 / 0.10
// About half of what is left is autoplay's own scan of every object for nodes and its rays.
#include "PlayBench.h"
#include "app/autoplay/Autoplay.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "platform/audio/DecoderNoise.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool Measure(const char* name, const app::GlobalOptions& options, const app::AutoplayRequest& request,
             size_t evictBytes) {
    bench::FrameSeries all, crowded, packed;
    std::vector<unsigned char> evict(evictBytes);
    unsigned char stamp = 0;
    int maxLive = 0;
    Clock::time_point last{};
    app::AutoplayHooks hooks;
    hooks.onOpen = [](app::GameRuntime&) { engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0); };
    hooks.stopAfterFrame = [&](int64_t) {
        const Clock::time_point stepped = Clock::now();
        const int live = int(engine::FindGameObjectsWithTag("Node").size());
        maxLive = std::max(maxLive, live);
        if (last != Clock::time_point{}) {
            const double ms = std::chrono::duration<double, std::milli>(stepped - last).count();
            all.ms.push_back(ms);
            if (live >= 30)
                (live < 40 ? crowded : packed).ms.push_back(ms);
        }
        // Line by line, read and written (a large fill would bypass the caches).
        ++stamp;
        for (size_t i = 0; i < evict.size(); i += 64) evict[i] = static_cast<unsigned char>(evict[i] + stamp);
        last = Clock::now();
        return false;
    };
    std::string error;
    std::optional<app::AutoplayResult> result;
    {
        const platform::DecoderNoiseMuffler quiet;
        result = app::RunAutoplay(options, request, error, hooks);
    }
    if (!result) {
        std::fprintf(stderr, "bench_engine_step: %s\n", error.c_str());
        return false;
    }
    std::printf("%s: at most %d live nodes\n", name, maxLive);
    all.Print("update");
    crowded.Print("30-39 nodes");
    packed.Print("40+ nodes");
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int songId = 3;
    int denseEvery = 3;
    int runs = 1;
    long evictKb = 32768;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--song") && hasValue)
            songId = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--dense-every") && hasValue)
            denseEvery = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--runs") && hasValue)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--evict") && hasValue)
            evictKb = std::max(0L, std::atol(argv[++i]));
        else {
            std::fprintf(stderr,
                         "usage: bench_engine_step [--song ID] [--dense-every N] [--runs R] [--evict KB]\n");
            return 2;
        }
    }
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvelle-bench-step-" + std::to_string(::getpid()));
    app::GlobalOptions options;
    options.dataDir = folder.string();

    app::AutoplayRequest song;
    song.kind = app::AutoplayRequest::Kind::CatalogueSong;
    song.songId = songId;
    if (!bench::InChild([&] { return Measure("song", options, song, size_t(evictKb) * 1024); }))
        return 1;

    // The same audio, now downloaded into the data folder, with the crowded chart of bench_play_frames.
    const std::optional<app::AutoplayRequest> dense = bench::DenseRequest(folder, denseEvery);
    bool ok = dense.has_value();
    for (int run = 0; ok && run < runs; ++run)
        ok = bench::InChild([&] { return Measure("dense", options, *dense, size_t(evictKb) * 1024); });
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
