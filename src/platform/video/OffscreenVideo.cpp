/*
 * Sets up drawing into memory, either with the engine's rasteriser or with SDL's software renderer
 * on a surface, and offers both as one backend. The rasteriser path leaves the SDL pointers null,
 * which the destructor allows for. A failed step returns null, and the half-built object then
 * frees what it already had.
 */
#include "platform/video/OffscreenVideo.h"

#include "engine/render/software/SoftwareRenderBackend.h"
#include "platform/video/SdlRenderBackend.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<OffscreenVideo> OffscreenVideo::Create(int width, int height, std::string& error, Drawer drawer) {
    // Both sides must lie between 1 and 16384, checked before anything is allocated.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "image size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return nullptr;
    }
    std::unique_ptr<OffscreenVideo> video(new OffscreenVideo());
    if (drawer == Drawer::Rasterizer) {
        video->backend_ = std::make_unique<engine::SoftwareRenderBackend>(width, height);
        return video;
    }
    video->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!video->surface_) {
        error = std::string("cannot make an image to draw on: ") + SDL_GetError();
        return nullptr;
    }
    video->renderer_ = SDL_CreateSoftwareRenderer(video->surface_);
    if (!video->renderer_) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    video->backend_ = std::make_unique<SdlRenderBackend>(video->renderer_);
    return video;
}

OffscreenVideo::~OffscreenVideo() {
    // Taken down in reverse order of making: the backend uses the renderer, and the renderer draws
    // on the surface.
    backend_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

}  // namespace platform
