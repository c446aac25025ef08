#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A texture the backend holds; 0 is none (plain colour).
using TextureId = uint32_t;

enum class BlendMode {
    Alpha,     // dst = src * a + dst * (1 - a)
    Additive,  // dst = src * a + dst (glows, particles)
    Opaque,    // dst = src (backdrops and cached layers: the cheapest copy there is)
};

// An axis-aligned rectangle in screen pixels, origin bottom-left, y up.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// One corner of a triangle: screen pixels (origin bottom-left, y up, as fingers and cameras use),
// texture coordinates (0,0 top-left of the texture) and a colour that tints the texture.
struct RenderVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// An RGBA8 image, rows top to bottom, 4 bytes a pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Where drawing goes. The platform provides one over a window or an offscreen image; the engine draws
// through this and never sees the graphics library. Main thread only.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The drawable size in pixels (a window's follows its resizes).
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    // A texture from `width` × `height` RGBA8 pixels, rows top to bottom. Returns 0 on failure.
    virtual TextureId CreateTexture(int width, int height, std::span<const uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // A texture that drawing can go into (see SetRenderTarget), `width` × `height`, its pixels
    // undefined until drawn. Returns 0 where the backend cannot make one.
    virtual TextureId CreateTargetTexture(int width, int height) = 0;
    // Sends drawing (and Clear, clips, ReadPixels, GetWidth/GetHeight) into a target texture, or back
    // to the screen with 0. Coordinates inside a target are its own pixels, origin bottom-left, y up.
    virtual void SetRenderTarget(TextureId target) = 0;

    virtual void Clear(Color color) = 0;
    // Triangles, three vertices each (a trailing partial triangle is ignored), textured when `texture`
    // is not 0, blended by `blend`, cut by the current clip rectangle.
    virtual void DrawTriangles(std::span<const RenderVertex> vertices, TextureId texture,
                               BlendMode blend) = 0;
    // Limits drawing to `rect` (screen pixels, y up); none draws everywhere.
    virtual void SetClipRect(std::optional<PixelRect> rect) = 0;

    // What has been drawn so far, top row first.
    virtual RgbaImage ReadPixels() = 0;
    // Shows the frame (a window); nothing for offscreen targets.
    virtual void Present() = 0;
};

}  // namespace engine
