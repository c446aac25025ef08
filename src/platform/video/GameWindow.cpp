/*
 * Opens an SDL window with a renderer and turns SDL's event queue into callbacks and contacts.
 * Open builds the object step by step; after that PumpEvents drains the queue through HandleEvent.
 * Key, text, wheel, back and dropped-file events call their callbacks at once, while mouse and
 * finger contacts wait in contacts_ until Poll reads them. A frame therefore has to pump before it
 * polls, or it sees only what earlier pumps stored. Positions are given in drawable pixels with y
 * pointing up.
 */
#include "platform/video/GameWindow.h"

#include "engine/Log.h"
#include "platform/video/RasterWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

// The interface keys among SDL's; none for the others.
std::optional<engine::Key> NameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        case SDLK_PAGEUP: return engine::Key::PageUp;
        case SDLK_PAGEDOWN: return engine::Key::PageDown;
        case SDLK_HOME: return engine::Key::Home;
        case SDLK_END: return engine::Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::Key::Enter;
        case SDLK_BACKSPACE: return engine::Key::Backspace;
        case SDLK_SPACE: return engine::Key::Space;
        // Shift does not change the keycode, so the modifier state tells the two apart. It is
        // SDL's state at the time of the call, not the one stored in the event.
        case SDLK_TAB: return (SDL_GetModState() & KMOD_SHIFT) ? engine::Key::BackTab : engine::Key::Tab;
        default: return std::nullopt;
    }
}

}  // namespace

// On failure returns null with the reason in `error`; on success `error` is left untouched, even
// when the software fallback was needed.
std::unique_ptr<GameWindow> GameWindow::Open(const Options& options, std::string& error) {
#ifdef __linux__
    // Without a display server to talk to, SDL would probe its drivers (printing their complaints)
    // only to settle on one that shows nothing. SDL_VIDEODRIVER still asks for one explicitly.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
#endif
    // SDL counts these starts, so a successful one needs exactly one quit: the one below for a
    // driver that shows nothing, otherwise the destructor's.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing when no display server answers.
    if (std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display (SDL video driver " + driver + ")";
        return nullptr;
    }
    // Touches must not also arrive as mouse clicks (they are contacts of their own), nor the mouse
    // as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Made only once video has started, because the destructor always quits the subsystem.
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;  // the destructor ends SDL's video
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, flags);
    if (!window->renderer_) {
        engine::Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                             "); drawing in software");
        // The fallback does not ask for vsync, whatever the options say.
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer_, &info);
    window->rendererName_ = info.name ? info.name : "unknown";
    // Taken from what the renderer reports, not from the options, since a request for vsync may
    // not be met.
    window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Decided by the reported name rather than by which call above succeeded, so any software
    // renderer gets the raster backend.
    if (window->rendererName_ == "software")
        window->backend_ = std::make_unique<RasterWindowBackend>(window->renderer_);
    else
        window->backend_ = std::make_unique<SdlRenderBackend>(window->renderer_);
    return window;
}

GameWindow::~GameWindow() {
    // Reverse order of Open: the backend was built on the renderer, and the renderer on the
    // window. Either pointer may be null when Open gave up early.
    backend_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Events queued behind a quit are still handled. HandleEvent only ever sets quit_, so the answer
// stays false on later calls.
bool GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    return !quit_;
}

void GameWindow::ToggleFullscreen() {
    // The desktop kind of fullscreen covers the screen without changing its display mode.
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GameWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// With a window of 800x600 points and 1600x1200 pixels, the point (100, 50) becomes (200, 1100).
engine::Vector2 GameWindow::FromWindowPoint(int x, int y) const {
    // Window points to drawable pixels (they differ on high-density screens), y flipped to point up.
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    // A window size of zero gives a scale of 1 instead of a division by zero.
    float sx = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1.0f;
    float sy = windowH > 0 ? static_cast<float>(pixelH) / windowH : 1.0f;
    return {x * sx, pixelH - y * sy};
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                // Repeats are swallowed here, so holding the keys toggles once and Alt+Enter never
                // reaches onKey.
                if (!event.key.repeat)
                    ToggleFullscreen();
            } else if (key == SDLK_ESCAPE && !event.key.repeat && onBack) {
                onBack();
            } else if (std::optional<engine::Key> named = NameKey(key);
                       named && onKey && !(*named == engine::Key::Space && event.key.repeat)) {
                // Repeats pass, so a held arrow keeps moving; only Space is reported once per
                // press.
                onKey(*named);
            }
            // Separate from the chain above: Backspace and Enter reach both onKey and onTextKey,
            // repeats included. With Alt held, no text key is sent, so Alt+Enter adds no line.
            if (onTextKey && !alt) {
                if (key == SDLK_BACKSPACE)
                    onTextKey(engine::TextKey::Backspace);
                else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
                    onTextKey(engine::TextKey::Enter);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (onText)
                onText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                contacts_.Down(engine::RawTouch::kMouseId, FromWindowPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion also arrives with no button held; ContactList drops moves of contacts that
            // are not down, so hovering makes no contact.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                contacts_.Move(engine::RawTouch::kMouseId, FromWindowPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && onWheel) {
                int x = 0, y = 0;
                // The pointer's position is asked for separately, in window points, and converted
                // like any other.
                SDL_GetMouseState(&x, &y);
                // A flipped wheel reports the opposite sign: -1 becomes 1 notch here.
                const float notches = static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                             ? -event.wheel.y
                                                             : event.wheel.y);
                // Purely sideways scrolling has a y of 0 and is not reported.
                if (notches != 0.0f)
                    onWheel(FromWindowPoint(x, y), notches);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                contacts_.Up(engine::RawTouch::kMouseId);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pixelW = 1, pixelH = 1;
            SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
            // Touch positions are fractions of the window, y down; SDL finger ids are never -1 (the
            // mouse's id here) in practice, but keep them apart anyway.
            int64_t id = static_cast<int64_t>(event.tfinger.fingerId);
            if (id == engine::RawTouch::kMouseId)
                id = INT64_MIN;
            // Fractions scale straight to pixels, without FromWindowPoint: (0.5, 0.25) on
            // 1600x1200 gives (800, 900).
            engine::Vector2 at{event.tfinger.x * pixelW, (1.0f - event.tfinger.y) * pixelH};
            if (event.type == SDL_FINGERUP)
                contacts_.Up(id);
            else if (event.type == SDL_FINGERDOWN)
                contacts_.Down(id, at);
            else
                contacts_.Move(id, at);
            break;
        }
        case SDL_WINDOWEVENT:
            // A window that loses focus may never see the button go up.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                contacts_.LiftAll();
            break;
        case SDL_DROPFILE:
            if (event.drop.file) {
                // SDL leaves freeing this string to the receiver. The copy lets it be freed before
                // the callback runs, and also when no callback is set.
                std::string path = event.drop.file;
                SDL_free(event.drop.file);
                if (onFileDropped)
                    onFileDropped(path);
            }
            break;
        default:
            break;
    }
}

void GameWindow::Poll(std::vector<engine::RawTouch>& touching) {
    contacts_.Poll(touching);
}

}  // namespace platform
