#include "app/RunGame.h"

#include "app/GameRuntime.h"
#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/UiSystem.h"
#include "platform/video/GameWindow.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

namespace app {
namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) {
    stopRequested = true;
}

// The headless runtime paces frames at this rate.
constexpr double kFrameSeconds = 1.0 / 60.0;
// A frame presented faster than this did not wait for the display (no screen refreshes at 250 Hz).
constexpr auto kShortestVsyncFrame = std::chrono::milliseconds(4);

void PaceFrame(std::chrono::steady_clock::time_point& next) {
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    auto now = std::chrono::steady_clock::now();
    if (next < now)
        next = now;  // a slow frame does not make the next ones hurry
    std::this_thread::sleep_until(next);
}

bool OpenRuntime(GameRuntime& runtime, const GlobalOptions& options) {
    std::string error;
    if (!runtime.Open(options, error)) {
        std::cerr << "tarvelle: " << error << "\n";
        return false;
    }
    if (const std::string& notice = runtime.GetStore().GetPendingNotice(); !notice.empty())
        std::cerr << "tarvelle: " << notice << "\n";
    return true;
}

// The game in its window: events, a frame, present; vertical sync paces it, or the frame clock when
// the renderer has none.
int RunWindowed(const GlobalOptions& options, platform::GameWindow& window) {
    engine::SteadyClock clock;
    GameRuntime runtime(clock, platform::AudioBackend::Sdl);
    runtime.PaintSpritesMeanwhile();
    if (!OpenRuntime(runtime, options))
        return 1;
    engine::Log::Info("Window open; renderer " + window.GetRendererName() +
                      (window.HasVsync() ? " with" : " without") + " vertical sync");
    engine::Engine& engine = runtime.GetEngine();
    runtime.AttachVideo(window.GetBackend());
    engine::TouchInput::Get().SetSource(&window);
    window.onBack = [] { engine::ui::BackKey::Get().Press(); };
    window.onText = [](const std::string& utf8) { engine::TextInput::Get().Type(utf8); };
    window.onTextKey = [](engine::TextKey key) { engine::TextInput::Get().PressKey(key); };
    window.onFileDropped = [](const std::string& path) {
        engine::Log::Info("File dropped on the window: " + path);
        GameEventManager::FileSelectedEvent.Invoke(path);  // picked, as in the file browser
    };
    window.onKey = [](engine::Key key) { engine::KeyInput::Get().Press(key); };
    window.onWheel = [](engine::Vector2 screen, float notches) { engine::ui::UiSystem::Get().Wheel(screen, notches); };
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    runtime.LoadFirstScene();
    auto next = std::chrono::steady_clock::now();
    auto lastPresent = next;
    while (!stopRequested && window.PumpEvents()) {
        engine.Step();
        window.GetBackend().Present();
        // Vertical sync paces the loop; where it is missing or does not wait, the frame clock does.
        auto now = std::chrono::steady_clock::now();
        if (!window.HasVsync() || now - lastPresent < kShortestVsyncFrame)
            PaceFrame(next);
        else
            next = now;
        lastPresent = std::chrono::steady_clock::now();
    }
    engine::TouchInput::Get().SetSource(nullptr);
    engine::Log::Info("Window closed after " + std::to_string(engine::Time::GetFrameCount()) + " frames");
    return 0;
}

}  // namespace

int RunGame(const GlobalOptions& options) {
    std::string videoError;
    if (std::unique_ptr<platform::GameWindow> window = platform::GameWindow::Open({}, videoError))
        return RunWindowed(options, *window);

    engine::SteadyClock clock;
    // No window, so no sound either: the virtual device keeps the audio clock.
    GameRuntime runtime(clock, platform::AudioBackend::Headless);
    if (!OpenRuntime(runtime, options))
        return 1;

    // No display: the game runs its frame loop without a window until it is stopped.
    std::cout << "tarvelle " << TARVELLE_VERSION << ": running headless (" << videoError << "); "
              << "data in " << runtime.GetDataFolder().string() << ". Press Ctrl+C to stop." << std::endl;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    runtime.LoadFirstScene();
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested) {
        runtime.GetEngine().Step();
        PaceFrame(next);
    }
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::GetFrameCount()) + " frames");
    return 0;
}

}  // namespace app
