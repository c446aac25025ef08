#pragma once
#include "engine/input/FingerSource.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TextInput.h"
#include "platform/video/ContactList.h"
#include "platform/video/SdlRenderBackend.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game window: an SDL window (resizable, fullscreen on F11 and Alt+Enter) with a renderer
// (accelerated with vertical sync where the machine has one; otherwise the engine's rasteriser draws
// and SDL's software renderer only shows the frame).
// It is the finger source of the touch input: the left mouse button held is the mouse contact (finger
// 0 when alone), SDL touch events are contacts by their SDL finger ids. A press and release that both
// fall between two polls still reach the game as one frame of touch. Main thread only.
class GameWindow final : public engine::FingerSource {
public:
    struct Options {
        std::string title = "Tarvelle";
        int width = 1280;
        int height = 720;
        bool vsync = true;
    };

    // Null (with the reason in `error`) when SDL's video cannot start (no display) or no window or
    // renderer can be made.
    static std::unique_ptr<GameWindow> Open(const Options& options, std::string& error);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    engine::RenderBackend& GetBackend() { return *backend_; }
    // The renderer SDL picked ("opengl", "software", ...; SDL_RENDER_DRIVER chooses one by name).
    const std::string& GetRendererName() const { return rendererName_; }
    bool HasVsync() const { return vsync_; }

    // Handles every waiting event; false once the window was asked to close.
    bool PumpEvents();
    void ToggleFullscreen();
    bool IsFullscreen() const;

    std::function<void()> onBack;                                // Escape (the back key)
    std::function<void(const std::string& path)> onFileDropped;  // a file dropped on the window
    std::function<void(const std::string& utf8)> onText;         // typed text (SDL_TEXTINPUT)
    std::function<void(engine::TextKey key)> onTextKey;          // Backspace, Enter (with repeat)
    std::function<void(engine::Key key)> onKey;  // arrows, paging, Enter, Backspace (with repeat), Space

    void Poll(std::vector<engine::RawTouch>& touching) override;

private:
    GameWindow() = default;
    void HandleEvent(const SDL_Event& event);
    engine::Vector2 FromWindowPoint(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::RenderBackend> backend_;
    std::string rendererName_;
    bool vsync_ = false;
    bool quit_ = false;
    ContactList contacts_;
};

}  // namespace platform
