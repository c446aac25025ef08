#pragma once
#include "platform/video/SdlRenderBackend.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

// Headless drawing: SDL's software renderer on a memory surface, no display needed. Tests, the
// benchmarks and the screenshot command render through it and read the image back.
class OffscreenVideo {
public:
    // Null (with the reason in `error`) when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenVideo> Create(int width, int height, std::string& error);
    ~OffscreenVideo();
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;

    engine::RenderBackend& GetBackend() { return *backend_; }

private:
    OffscreenVideo() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace platform
