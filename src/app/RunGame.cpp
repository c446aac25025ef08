#include "app/RunGame.h"

#include "app/GameRuntime.h"
#include "engine/Log.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace app {
namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) { stopRequested = true; }

// The headless runtime paces frames at this rate.
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int RunGame(const GlobalOptions& options) {
    engine::SteadyClock clock;
    // No window yet, so no sound either: the virtual device keeps the audio clock.
    GameRuntime runtime(clock, platform::AudioBackend::Headless);
    std::string error;
    if (!runtime.Open(options, error)) {
        std::cerr << "tarvelle: " << error << "\n";
        return 1;
    }
    if (const std::string& notice = runtime.GetStore().GetPendingNotice(); !notice.empty())
        std::cerr << "tarvelle: " << notice << "\n";

    // No window yet: the game runs its frame loop without one until it is stopped.
    std::cout << "tarvelle " << TARVELLE_VERSION << ": running headless (the game window is not built yet); "
              << "data in " << runtime.GetDataFolder().string() << ". Press Ctrl+C to stop." << std::endl;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    runtime.LoadFirstScene();
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested) {
        runtime.GetEngine().Step();
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFrameSeconds));
        std::this_thread::sleep_until(next);
    }
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::GetFrameCount()) + " frames");
    return 0;
}

}  // namespace app
