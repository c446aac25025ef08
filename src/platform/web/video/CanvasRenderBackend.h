#pragma once
#include "engine/render/software/SoftwareRenderBackend.h"

namespace platform::web {

// Drawing in the browser: the engine's rasteriser draws each frame in memory and Present hands it to
// the page's canvas as 2D image data, copied 1:1 (the canvas's backing store is sized by the page, in
// web/js/page.js). The frame follows the canvas's size from one present to the next.
class CanvasRenderBackend final : public engine::RenderBackend {
public:
    CanvasRenderBackend(int width, int height) : drawing_(width, height) {}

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
    engine::SoftwareRenderBackend drawing_;
};

}  // namespace platform::web
