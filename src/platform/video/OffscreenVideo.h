#pragma once
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// Headless drawing into memory, no display needed. Tests, tools, the screenshot command and the
// benchmarks render through it and read the image back.
class OffscreenVideo {
public:
    enum class Drawer {
        Rasterizer,    // the engine's own software rasteriser: the fast path, used by default
        SdlSoftware,   // SDL's software renderer on a memory surface, as a window without a GPU draws
    };

    // Null (with the reason in `error`) when the size is out of range or the drawer cannot be made.
    static std::unique_ptr<OffscreenVideo> Create(int width, int height, std::string& error,
                                                  Drawer drawer = Drawer::Rasterizer);
    ~OffscreenVideo();
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;

    engine::RenderBackend& GetBackend() { return *backend_; }

private:
    OffscreenVideo() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::RenderBackend> backend_;
};

}  // namespace platform
