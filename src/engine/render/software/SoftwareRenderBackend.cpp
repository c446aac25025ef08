/*
 * Draws triangles into pixel buffers in memory. Textures live in a map under ids counted up from
 * 1, so 0 can stand for the screen, for no texture and for a failed creation. Clear, DrawTriangles
 * and ReadPixels act on whichever buffer SetRenderTarget chose last. A draw turns the clip into a
 * box of rows, looks up its texture and hands the vertices in threes to RasterizeTriangle.
 */
#include "engine/render/software/SoftwareRenderBackend.h"

#include "engine/render/software/PixelBlend.h"
#include "engine/render/software/TriangleRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

PixelImage Blank(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return image;
}

}  // namespace

// A size below 1 is raised to 1, so the screen has at least one pixel.
SoftwareRenderBackend::SoftwareRenderBackend(int width, int height)
    : screen_(Blank(std::max(1, width), std::max(1, height))) {}

void SoftwareRenderBackend::ResizeScreen(int width, int height) {
    screen_ = Blank(std::max(1, width), std::max(1, height));
}

TextureId SoftwareRenderBackend::Keep(PixelImage image) {
    const TextureId id = nextTexture_++;
    textures_.emplace(id, std::move(image));
    return id;
}

TextureId SoftwareRenderBackend::CreateTexture(int width, int height, std::span<const uint8_t> rgba) {
    // A 2 × 2 image needs at least 16 bytes; bytes beyond the size are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return 0;
    PixelImage image = Blank(width, height);
    std::memcpy(image.pixels.data(), rgba.data(), image.pixels.size() * 4);
    return Keep(std::move(image));
}

void SoftwareRenderBackend::DestroyTexture(TextureId texture) {
    // Must come before the erase: Current() looks the target up with at(), which throws for a
    // missing id.
    if (texture == target_ && texture != 0)
        SetRenderTarget(0);
    textures_.erase(texture);
    premultiplied_.erase(texture);
    targets_.erase(texture);
}

TextureId SoftwareRenderBackend::CreateTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0)
        return 0;
    const TextureId id = Keep(Blank(width, height));
    targets_.insert(id);
    return id;
}

const PixelImage* SoftwareRenderBackend::Premultiplied(TextureId texture, const PixelImage& straight) {
    if (targets_.count(texture))
        return nullptr;
    // try_emplace inserts an empty image only when the id is new, so the conversion runs once per
    // texture.
    auto [it, made] = premultiplied_.try_emplace(texture);
    if (made) {
        PixelImage& image = it->second;
        image = Blank(straight.width, straight.height);
        for (size_t i = 0; i < straight.pixels.size(); ++i) {
            const pixel::Rgba p = pixel::Unpack(straight.pixels[i]);
            // A red of 200 at alpha 128 becomes 100.
            image.pixels[i] = pixel::Pack(pixel::Div255(p.r * p.a), pixel::Div255(p.g * p.a),
                                          pixel::Div255(p.b * p.a), p.a);
        }
    }
    return &it->second;
}

void SoftwareRenderBackend::SetRenderTarget(TextureId target) {
    // An id with no texture selects the screen.
    const TextureId next = textures_.count(target) ? target : 0;
    if (next == target_)
        return;
    // Saved only when leaving the screen, so going from one target to another doesn't overwrite
    // the screen's clip.
    if (target_ == 0)
        screenClip_ = clip_;
    target_ = next;
    clip_ = target_ == 0 ? screenClip_ : std::nullopt;
}

void SoftwareRenderBackend::Clear(Color color) {
    PixelImage& image = Current();
    // Fills the whole target, whatever the clip.
    std::fill(image.pixels.begin(), image.pixels.end(),
              pixel::Pack(pixel::ByteOf(color.r), pixel::ByteOf(color.g), pixel::ByteOf(color.b), pixel::ByteOf(color.a)));
}

PixelBox SoftwareRenderBackend::ClipBox() const {
    const PixelImage& image = Current();
    PixelBox box{0, 0, image.width, image.height};
    if (clip_) {
        box.x0 = std::max(box.x0, clip_->x);
        box.x1 = std::min(box.x1, clip_->x + clip_->width);
        // The clip counts y from the bottom and rows count from the top: in a 100 high image, y 10
        // with height 20 gives rows 70 up to 90. A clip outside the image leaves an empty box,
        // which DrawTriangles skips.
        box.y0 = std::max(box.y0, image.height - (clip_->y + clip_->height));
        box.y1 = std::min(box.y1, image.height - clip_->y);
    }
    return box;
}

void SoftwareRenderBackend::DrawTriangles(std::span<const RenderVertex> vertices, TextureId texture,
                                          BlendMode blend) {
    const PixelBox clip = ClipBox();
    if (clip.IsEmpty())
        return;
    const PixelImage* source = nullptr;
    const PixelImage* premultiplied = nullptr;
    if (texture != 0) {
        auto found = textures_.find(texture);
        // An unknown texture, or the target itself, leaves source null, and the triangles are
        // drawn untextured.
        if (found != textures_.end() && texture != target_) {
            source = &found->second;
            if (blend == BlendMode::Additive)
                premultiplied = Premultiplied(texture, *source);
        }
    }
    PixelImage& image = Current();
    // One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3)
        RasterizeTriangle(image, clip, vertices.subspan(i).first<3>(), source, blend, premultiplied);
}

void SoftwareRenderBackend::SetClipRect(std::optional<PixelRect> rect) {
    clip_ = rect;
}

RgbaImage SoftwareRenderBackend::ReadPixels() {
    const PixelImage& image = Current();
    RgbaImage out;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(image.pixels.size() * 4);
    std::memcpy(out.pixels.data(), image.pixels.data(), out.pixels.size());
    return out;
}

}  // namespace engine
