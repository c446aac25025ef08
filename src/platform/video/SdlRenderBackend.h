#pragma once
#include "engine/render/RenderBackend.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct ScreenRect;

// The engine's drawing interface over an SDL_Renderer (a window's, accelerated or software, or a
// software renderer on a surface). Screen y up is flipped to SDL's y down here. Does not own the
// renderer; destroys its textures when it ends, so it must end before the renderer.
class SdlRenderBackend final : public engine::RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    int GetWidth() const override;
    int GetHeight() const override;
    engine::TextureId CreateTexture(int width, int height, std::span<const uint8_t> rgba) override;
    void DestroyTexture(engine::TextureId texture) override;
    engine::TextureId CreateTargetTexture(int width, int height) override;
    void SetRenderTarget(engine::TextureId target) override;
    void Clear(engine::Color color) override;
    void DrawTriangles(std::span<const engine::RenderVertex> vertices, engine::TextureId texture,
                       engine::BlendMode blend) override;
    void SetClipRect(std::optional<engine::PixelRect> rect) override;
    engine::RgbaImage ReadPixels() override;
    void Present() override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    engine::TextureId Keep(SDL_Texture* texture, int width, int height);
    const Texture* Find(engine::TextureId texture) const;
    void DrawGeometry(std::span<const engine::RenderVertex> vertices, SDL_Texture* texture, engine::BlendMode blend);
    void DrawRect(const ScreenRect& rect, const Texture* texture, engine::BlendMode blend);

    SDL_Renderer* renderer_;
    std::map<engine::TextureId, Texture> textures_;
    engine::TextureId target_ = 0;
    engine::TextureId nextTexture_ = 1;
    std::vector<float> xy_;
    std::vector<int> colors_;  // SDL_Color packed as 4 bytes
    std::vector<float> uv_;
};

}  // namespace platform
