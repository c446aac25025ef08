#pragma once
#include "engine/render/software/SoftwareRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Drawing for a window that only has SDL's software renderer (no GPU): the engine's rasteriser
// draws the frame in memory, several times faster than SDL's renderer blends, and each present
// hands it to SDL as one texture copied 1:1. The frame follows the window's drawable size from one
// present to the next. Does not own the renderer; must end before it.
class RasterWindowBackend final : public engine::RenderBackend {
public:
    explicit RasterWindowBackend(SDL_Renderer* renderer);
    ~RasterWindowBackend() override;
    RasterWindowBackend(const RasterWindowBackend&) = delete;
    RasterWindowBackend& operator=(const RasterWindowBackend&) = delete;

    int GetWidth() const override { return drawing_.GetWidth(); }
    int GetHeight() const override { return drawing_.GetHeight(); }
    engine::TextureId CreateTexture(int width, int height, std::span<const uint8_t> rgba) override {
        return drawing_.CreateTexture(width, height, rgba);
    }
    void DestroyTexture(engine::TextureId texture) override { drawing_.DestroyTexture(texture); }
    engine::TextureId CreateTargetTexture(int width, int height) override {
        return drawing_.CreateTargetTexture(width, height);
    }
    void SetRenderTarget(engine::TextureId target) override { drawing_.SetRenderTarget(target); }
    void Clear(engine::Color color) override { drawing_.Clear(color); }
    void DrawTriangles(std::span<const engine::RenderVertex> vertices, engine::TextureId texture,
                       engine::BlendMode blend) override {
        drawing_.DrawTriangles(vertices, texture, blend);
    }
    void SetClipRect(std::optional<engine::PixelRect> rect) override { drawing_.SetClipRect(rect); }
    engine::RgbaImage ReadPixels() override { return drawing_.ReadPixels(); }
    void Present() override;

private:
    // Sizes the frame to the renderer's output, when that has changed.
    void FollowOutputSize();

    SDL_Renderer* renderer_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    engine::SoftwareRenderBackend drawing_;
};

}  // namespace platform
