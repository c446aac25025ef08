#include "platform/video/SdlRenderBackend.h"

#include "engine/Log.h"
#include "platform/video/ScreenRect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

uint8_t ToByte(float channel) {
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128. The clamp comes first because a
    // value outside 0 to 1 would not fit the byte.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The pixels an edge at `edge` begins to cover: those whose centres lie inside, as the engine's
// rasteriser takes them. GPU renderers decide an edge on a half pixel by rounding of their own.
float FirstCoveredPixel(float edge) {
    return std::ceil(edge - 0.5f);
}

SDL_FRect CoveredPixels(const SDL_FRect& rect) {
    const float x = FirstCoveredPixel(rect.x), y = FirstCoveredPixel(rect.y);
    return {x, y, FirstCoveredPixel(rect.x + rect.w) - x, FirstCoveredPixel(rect.y + rect.h) - y};
}

SDL_BlendMode ToSdl(engine::BlendMode blend) {
    switch (blend) {
        case engine::BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case engine::BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case engine::BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    }
    return SDL_BLENDMODE_BLEND;
}

// SDL's software renderer takes two triangles that make an exactly axis-aligned rectangle for a
// plain texture copy, which can mirror the texture but not turn it: a sprite turned a quarter turn
// would show mirrored instead. Such a pair (its texture running across where the rectangle runs
// along) gets one corner moved a thousandth of a pixel, so it is drawn as the two triangles it is.
void KeepQuarterTurnsTurned(std::vector<float>& xy, const std::vector<float>& uv, size_t count) {
    for (size_t t = 0; t + 6 <= count; t += 6) {
        // Both arrays hold two floats per vertex, so p[0], p[1] are the first vertex and p[2],
        // p[3] the second; q pairs them with the texture coordinates.
        const float* p = &xy[t * 2];
        const float* q = &uv[t * 2];
        // The first edge decides. If it runs from (0, 0) to (10, 0) while the texture goes from
        // (0, 0) to (0, 1), x changes but only v follows, so the picture is turned.
        const bool alongX = p[0] != p[2] && p[1] == p[3];
        const bool alongY = p[1] != p[3] && p[0] == p[2];
        const bool turned =
            (alongX && q[0] == q[2] && q[1] != q[3]) || (alongY && q[1] == q[3] && q[0] != q[2]);
        // Moves the x of the sixth vertex, the last of the second triangle.
        if (turned)
            xy[(t + 5) * 2] += 0.001f;
    }
}

}  // namespace

SdlRenderBackend::~SdlRenderBackend() {
    // Leaves any texture target before the textures go. The renderer must still be alive here, so
    // its owner has to end this backend first.
    SDL_SetRenderTarget(renderer_, nullptr);
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture.texture);
}

int SdlRenderBackend::GetWidth() const {
    // The size is that of the target being drawn into; only without one is it the renderer's
    // output.
    if (const Texture* target = Find(target_))
        return target->width;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::GetHeight() const {
    if (const Texture* target = Find(target_))
        return target->height;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

engine::TextureId SdlRenderBackend::Keep(SDL_Texture* texture, int width, int height) {
    // Numbers come from a counter and are not taken up again, so the number of a destroyed texture
    // does not come to mean a newer one.
    engine::TextureId id = nextTexture_++;
    textures_[id] = Texture{texture, width, height};
    return id;
}

// Null for 0 and for unknown numbers, which callers treat as no texture. The pointer leads into
// textures_ and must not be kept past the removal of its entry.
const SdlRenderBackend::Texture* SdlRenderBackend::Find(engine::TextureId texture) const {
    if (texture == 0)
        return nullptr;
    auto it = textures_.find(texture);
    return it == textures_.end() ? nullptr : &it->second;
}

engine::TextureId SdlRenderBackend::CreateTexture(int width, int height, std::span<const uint8_t> rgba) {
    // Too few bytes are refused because SDL reads height rows of width * 4 bytes from the pointer;
    // a 2x2 texture needs 16. Extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        engine::Log::Warning(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    return Keep(texture, width, height);
}

void SdlRenderBackend::DestroyTexture(engine::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end())
        return;
    // Switches back to the default output first, while the entry still exists, so neither SDL nor
    // target_ refers to a destroyed texture.
    if (texture == target_)
        SetRenderTarget(0);
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

engine::TextureId SdlRenderBackend::CreateTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0)
        return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        engine::Log::Warning(std::string("Renderer: cannot make a target texture: ") + SDL_GetError());
        return 0;
    }
    return Keep(texture, width, height);
}

void SdlRenderBackend::SetRenderTarget(engine::TextureId target) {
    // An unknown number selects the default output, like 0.
    const Texture* found = Find(target);
    if (SDL_SetRenderTarget(renderer_, found ? found->texture : nullptr) != 0) {
        engine::Log::Warning(std::string("Renderer: cannot draw into a texture: ") + SDL_GetError());
        // After a failure both SDL and target_ go back to the default output together, or the
        // sizes and y flips would belong to another surface.
        SDL_SetRenderTarget(renderer_, nullptr);
        target_ = 0;
        return;
    }
    target_ = found ? target : 0;
}

void SdlRenderBackend::Clear(engine::Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

// Quads that are axis-aligned rectangles go to SDL as a fill or a copy, which its software renderer
// blits several times faster than it rasterises the same two triangles (an opaque copy about a
// hundred times faster); the rest go as triangles, in their order.
void SdlRenderBackend::DrawTriangles(std::span<const engine::RenderVertex> vertices,
                                     engine::TextureId texture, engine::BlendMode blend) {
    // Drops an incomplete triangle at the end: 8 vertices count as 6.
    const size_t count = vertices.size() / 3 * 3;
    if (count == 0)
        return;
    const Texture* found = Find(texture);
    const float height = static_cast<float>(GetHeight());
    // Vertices from runStart up to i are waiting to be drawn as triangles. With 18 vertices of
    // which only the middle six form a rectangle, 0 to 5 go as geometry, 6 to 11 as a rectangle
    // and 12 to 17 as geometry after the loop.
    size_t runStart = 0;
    for (size_t i = 0; i + 6 <= count; i += 6) {
        std::optional<ScreenRect> rect = AsScreenRect(vertices.subspan(i, 6), height);
        if (!rect)
            continue;
        // The waiting triangles must go first, or the rectangle would end up beneath what was
        // meant to lie under it.
        if (i > runStart)
            DrawGeometry(vertices.subspan(runStart, i - runStart), found ? found->texture : nullptr, blend);
        DrawRect(*rect, found, blend);
        runStart = i + 6;
    }
    if (count > runStart)
        DrawGeometry(vertices.subspan(runStart, count - runStart), found ? found->texture : nullptr, blend);
}

void SdlRenderBackend::DrawRect(const ScreenRect& rect, const Texture* texture, engine::BlendMode blend) {
    const SDL_FRect destination{rect.x, rect.y, rect.width, rect.height};
    const uint8_t r = ToByte(rect.color.r), g = ToByte(rect.color.g), b = ToByte(rect.color.b);
    const uint8_t a = ToByte(rect.color.a);
    if (!texture) {
        // A solid colour blended over is the colour itself; SDL's plain fill is much the faster.
        const bool solid = blend == engine::BlendMode::Alpha && a == 255;
        SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : ToSdl(blend));
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        const SDL_FRect covered = CoveredPixels(destination);
        SDL_RenderFillRectF(renderer_, &covered);
        return;
    }
    // The source in whole texels; a fraction of a texel is not worth the slow path.
    const int x0 = static_cast<int>(std::lround(rect.u0 * static_cast<float>(texture->width)));
    const int y0 = static_cast<int>(std::lround(rect.v0 * static_cast<float>(texture->height)));
    const int x1 = static_cast<int>(std::lround(rect.u1 * static_cast<float>(texture->width)));
    const int y1 = static_cast<int>(std::lround(rect.v1 * static_cast<float>(texture->height)));
    if (x1 <= x0 || y1 <= y0)
        return;
    const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
    // An image drawn at its own size (text above all) lands on whole pixels: at a fraction of a
    // pixel, nearest sampling on a GPU renderer takes some columns twice and drops others.
    SDL_FRect at = destination;
    if (std::fabs(at.w - static_cast<float>(source.w)) < 0.01f && std::fabs(at.h - static_cast<float>(source.h)) < 0.01f) {
        at.x = FirstCoveredPixel(at.x);
        at.y = FirstCoveredPixel(at.y);
    }
    SDL_SetTextureBlendMode(texture->texture, ToSdl(blend));
    SDL_SetTextureColorMod(texture->texture, r, g, b);
    SDL_SetTextureAlphaMod(texture->texture, a);
    SDL_RenderCopyF(renderer_, texture->texture, &source, &at);
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->texture, 255);
}

void SdlRenderBackend::DrawGeometry(std::span<const engine::RenderVertex> vertices, SDL_Texture* sdlTexture,
                                    engine::BlendMode blend) {
    const size_t count = vertices.size() / 3 * 3;
    const float height = static_cast<float>(GetHeight());
    // The arrays are members so that their memory is reused from one call to the next.
    xy_.resize(count * 2);
    colors_.resize(count);
    uv_.resize(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const engine::RenderVertex& v = vertices[i];
        xy_[i * 2] = v.position.x;
        // Only the position is flipped; v already grows downwards, as SDL expects.
        xy_[i * 2 + 1] = height - v.position.y;
        SDL_Color c{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        std::memcpy(&colors_[i], &c, sizeof c);
        uv_[i * 2] = v.uv.x;
        uv_[i * 2 + 1] = v.uv.y;
    }
    // Must follow the filling of both arrays, whose values it compares. Without a texture a turn
    // cannot be seen, so nothing is moved.
    if (sdlTexture)
        KeepQuarterTurnsTurned(xy_, uv_, count);
    // SDL takes the blend mode from the texture when there is one, and otherwise from the
    // renderer's draw state.
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    SDL_RenderGeometryRaw(renderer_, sdlTexture, xy_.data(), sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(int),
                          sdlTexture ? uv_.data() : nullptr, sdlTexture ? sizeof(float) * 2 : 0,
                          static_cast<int>(count), nullptr, 0, 0);
}

void SdlRenderBackend::SetClipRect(std::optional<engine::PixelRect> rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The rectangle's top edge in the engine becomes its y in SDL: on a target 720 tall, y = 100
    // with height 50 gives 720 - 150 = 570.
    SDL_Rect clip{rect->x, GetHeight() - (rect->y + rect->height), rect->width, rect->height};
    SDL_RenderSetClipRect(renderer_, &clip);
}

engine::RgbaImage SdlRenderBackend::ReadPixels() {
    engine::RgbaImage image;
    image.width = GetWidth();
    image.height = GetHeight();
    // Filled with zeros beforehand; if the read fails, a warning is logged and the image is still
    // returned at full size.
    image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    if (image.pixels.empty())
        return image;
    // Clip rectangles limit reading too.
    SDL_Rect previous;
    SDL_RenderGetClipRect(renderer_, &previous);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * 4) != 0)
        engine::Log::Warning(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
    // SDL gives an empty rectangle when clipping is off, and then there is nothing to put back.
    if (previous.w > 0 && previous.h > 0)
        SDL_RenderSetClipRect(renderer_, &previous);
    return image;
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
