#pragma once
#include "engine/render/software/SoftwareRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Drawing for a window that only has SDL's software renderer (no GPU): the engine's rasteriser
// draws the frame in memory, several times faster than SDL's renderer blends, and each present
// hands it to SDL as one texture copied 1:1. The frame follows the window's drawable size from one
// present to the next. Does not own the renderer; must end before it.
class RasterWindowBackend final : public engine::SoftwareRenderBackend {
public:
    explicit RasterWindowBackend(SDL_Renderer* renderer);
    ~RasterWindowBackend() override;
    RasterWindowBackend(const RasterWindowBackend&) = delete;
    RasterWindowBackend& operator=(const RasterWindowBackend&) = delete;

    void Present() override;

private:
    // Sizes the frame to the renderer's output, when that has changed.
    void FollowOutputSize();

    SDL_Renderer* renderer_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

}  // namespace platform
