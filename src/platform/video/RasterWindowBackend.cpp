/*
 * Shows the rasteriser's in-memory screen through one streaming SDL texture. Present uploads the
 * finished pixels, stretches them over the whole output and only then matches the screen to the
 * output's size, so a window resize reaches the drawing one frame later. The texture is remade on
 * the first present after the screen's size changes.
 */
#include "platform/video/RasterWindowBackend.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

engine::Vector2 OutputSize(SDL_Renderer* renderer) {
    // Starting at 1 and clamping below keep the screen at least 1x1 when the query fails or
    // reports zero.
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}

}  // namespace

RasterWindowBackend::RasterWindowBackend(SDL_Renderer* renderer)
    : SoftwareRenderBackend(static_cast<int>(OutputSize(renderer).x), static_cast<int>(OutputSize(renderer).y)),
      renderer_(renderer) {}

RasterWindowBackend::~RasterWindowBackend() {
    if (frame_)
        SDL_DestroyTexture(frame_);
}

void RasterWindowBackend::Present() {
    const engine::PixelImage& screen = GetScreen();
    if (!frame_ || frameWidth_ != screen.width || frameHeight_ != screen.height) {
        if (frame_)
            SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, screen.width,
                                   screen.height);
        frameWidth_ = screen.width;
        frameHeight_ = screen.height;
        // With frame_ left null, the next Present tries again even though the sizes already match.
        if (!frame_) {
            engine::Log::Warning(std::string("Renderer: cannot make the window's frame: ") + SDL_GetError());
            return;
        }
        // Otherwise the frame's alpha could blend it with what the renderer already holds.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    // The pitch is in bytes: a 1280-pixel row takes 5120.
    SDL_UpdateTexture(frame_, nullptr, screen.pixels.data(), screen.width * 4);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    FollowOutputSize();
}

void RasterWindowBackend::FollowOutputSize() {
    const engine::Vector2 size = OutputSize(renderer_);
    const engine::PixelImage& screen = GetScreen();
    if (static_cast<int>(size.x) != screen.width || static_cast<int>(size.y) != screen.height)
        ResizeScreen(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace platform
