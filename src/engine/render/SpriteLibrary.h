#pragma once
#include "engine/render/RenderBackend.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A sprite as drawn: its texture, how it blends, and its size in scene units (the quad a
// SpriteRenderer draws, centred on its object, before the object's scale).
struct Sprite {
    TextureId texture = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    Vector2 worldSize{1.0f, 1.0f};
    BlendMode blend = BlendMode::Alpha;
};

// The sprites the game draws, by name, made into textures of one backend. A name not added draws as
// a plain quad of the renderer's colour. Owns its textures; must not outlive the backend.
class SpriteLibrary {
public:
    explicit SpriteLibrary(RenderBackend& backend) : backend_(backend) {}
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Adds or replaces `name`. Returns false (and keeps any previous sprite) when the image is empty,
    // its pixel count does not match its size, or the backend refuses it.
    bool Add(const std::string& name, const RgbaImage& image, Vector2 worldSize = {1.0f, 1.0f},
             BlendMode blend = BlendMode::Alpha);
    // The sprite of `name`; one not added yet whose name starts with a painter's prefix is painted
    // then, added, and kept (a painter that gives an empty image leaves the name undrawn).
    const Sprite* Find(const std::string& name) const;
    RenderBackend& GetBackend() const { return backend_; }

    // Paints sprites on first use: pictures made from what their names say (a song's cover), too
    // many to paint before they are needed.
    using Painter = std::function<RgbaImage(std::string_view name)>;
    void SetPainter(std::string prefix, Painter painter);

private:
    bool AddTexture(const std::string& name, const RgbaImage& image, Vector2 worldSize, BlendMode blend) const;

    RenderBackend& backend_;
    // Mutable: Find adds what a painter paints on first use.
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    std::vector<std::pair<std::string, Painter>> painters_;
};

}  // namespace engine
