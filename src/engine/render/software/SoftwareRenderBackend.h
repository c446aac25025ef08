#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/software/PixelImage.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// Drawing into memory with a rasteriser of our own: the headless path of tests, tools, screenshots
// and benchmarks. Blends, clips and target textures behave as the SDL backend's do; pixels are
// RGBA8 with straight alpha, textures are sampled at the nearest texel. A window or a page that shows
// the rasteriser's frames derives from it and presents the screen its own way. Main thread only.
class SoftwareRenderBackend : public RenderBackend {
public:
    // A screen of `width` × `height` pixels (both above 0), cleared to transparent black.
    SoftwareRenderBackend(int width, int height);

    int GetWidth() const override { return Current().width; }
    int GetHeight() const override { return Current().height; }
    TextureId CreateTexture(int width, int height, std::span<const uint8_t> rgba) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CreateTargetTexture(int width, int height) override;
    void SetRenderTarget(TextureId target) override;
    void Clear(Color color) override;
    void DrawTriangles(std::span<const RenderVertex> vertices, TextureId texture, BlendMode blend) override;
    void SetClipRect(std::optional<PixelRect> rect) override;
    RgbaImage ReadPixels() override;
    void Present() override {}

    // The screen's pixels as drawn so far (a window shows them on its present).
    const PixelImage& GetScreen() const { return screen_; }
    // Gives the screen a new size (above 0 each way), cleared; textures and targets are kept.
    void ResizeScreen(int width, int height);

private:
    PixelImage& Current() { return target_ ? textures_.at(target_) : screen_; }
    const PixelImage& Current() const { return target_ ? textures_.at(target_) : screen_; }
    TextureId Keep(PixelImage image);
    // The clip as rows from the top, within the current target.
    PixelBox ClipBox() const;
    // `texture` with premultiplied colours, made on first use; none for target textures, whose
    // pixels change as they are drawn into.
    const PixelImage* Premultiplied(TextureId texture, const PixelImage& straight);

    PixelImage screen_;
    std::unordered_map<TextureId, PixelImage> textures_;
    std::unordered_map<TextureId, PixelImage> premultiplied_;
    std::unordered_set<TextureId> targets_;
    TextureId target_ = 0;
    TextureId nextTexture_ = 1;
    // A target texture starts unclipped; the screen's clip is kept while drawing goes elsewhere.
    std::optional<PixelRect> clip_;
    std::optional<PixelRect> screenClip_;
};

}  // namespace engine
